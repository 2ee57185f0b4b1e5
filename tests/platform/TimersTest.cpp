// Timers on the virtual clock: intervals, restarts, ticks that change their
// own timer, ordering, the pause while a dialog is open, and the ticks a
// timer does not act on, passed by without changing when the others come.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Timers.h"

namespace {

TEST(TimersTest, TicksEveryIntervalWhileEnabled) {
    forms::TimerScheduler s;
    forms::Timer t(s, 100, true);
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    s.Advance(99);
    EXPECT_EQ(ticks, 0);
    s.Advance(1);
    EXPECT_EQ(ticks, 1);
    s.Advance(250);
    EXPECT_EQ(ticks, 3);
    t.SetEnabled(false);
    s.Advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(TimersTest, ChangingTheIntervalOrReenablingRestartsTheCountdown) {
    forms::TimerScheduler s;
    forms::Timer t(s, 300, true);
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    s.Advance(250);
    t.SetInterval(1200);  // the pause before the discard is a fresh wait
    s.Advance(1199);
    EXPECT_EQ(ticks, 0);
    s.Advance(1);
    EXPECT_EQ(ticks, 1);
    s.Advance(700);
    t.SetEnabled(false);
    t.SetEnabled(true);
    s.Advance(1199);
    EXPECT_EQ(ticks, 1);
    s.Advance(1);
    EXPECT_EQ(ticks, 2);
    t.SetEnabled(true);  // already on: no restart
    s.Advance(1200);
    EXPECT_EQ(ticks, 3);
}

TEST(TimersTest, ATickMayStopOrRetimeItsOwnTimer) {
    forms::TimerScheduler s;
    forms::Timer t(s, 100, true);
    std::vector<std::int64_t> at;
    t.OnTimer = [&] {
        at.push_back(s.Now());
        if (at.size() == 1) t.SetInterval(800);
        if (at.size() == 2) t.SetEnabled(false);
    };
    s.Advance(5000);
    const std::vector<std::int64_t> expected = {100, 900};
    EXPECT_EQ(at, expected);
}

TEST(TimersTest, DueTicksRunInTimeOrderTiesInCreationOrder) {
    forms::TimerScheduler s;
    forms::Timer a(s, 200, true), b(s, 100, true);
    std::string order;
    a.OnTimer = [&] { order += 'a'; };
    b.OnTimer = [&] { order += 'b'; };
    s.Advance(400);
    EXPECT_EQ(order, "babbab");
}

TEST(TimersTest, NothingTicksWhilePaused) {
    forms::TimerScheduler s;
    forms::Timer t(s, 100, true);
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    {
        forms::SchedulerPause pause(&s);
        s.Advance(1000);
        EXPECT_EQ(s.AdvanceToNextTick(), -1);
    }
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(s.AdvanceToNextTick(), 100);
    EXPECT_EQ(ticks, 1);
}

TEST(TimersTest, AdvanceToNextTickWithNothingEnabled) {
    forms::TimerScheduler s;
    forms::Timer t(s, 100, false);
    EXPECT_EQ(s.AdvanceToNextTick(), -1);
}

TEST(TimersTest, TimeToNextTickFollowsTheEarliestEnabledTimer) {
    forms::TimerScheduler s;
    EXPECT_EQ(s.TimeToNextTick(), -1);
    forms::Timer slow(s, 1000, true), fast(s, 180, true), off(s, 5, false);
    EXPECT_EQ(s.TimeToNextTick(), 180);
    s.Advance(100);
    EXPECT_EQ(s.TimeToNextTick(), 80);
    s.Advance(80);
    EXPECT_EQ(s.TimeToNextTick(), 180) << "the fast timer ticked and counts again";
    fast.SetEnabled(false);
    EXPECT_EQ(s.TimeToNextTick(), 820);
}

// A clock run on real time lags between its steps; catching up moves it on
// without a tick, and the tick it passed comes once at the next step.
TEST(TimersTest, CatchingUpRunsNoTickAndLeavesOneDue) {
    forms::TimerScheduler s;
    forms::Timer t(s, 100, true);
    std::vector<std::int64_t> at;
    t.OnTimer = [&] { at.push_back(s.Now()); };
    s.CatchUp(250);
    EXPECT_TRUE(at.empty());
    EXPECT_EQ(s.TimeToNextTick(), 0);
    s.Advance(100);
    const std::vector<std::int64_t> expected = {250, 350};
    EXPECT_EQ(at, expected);
    forms::SchedulerPause pause(&s);
    s.CatchUp(500);
    EXPECT_EQ(s.Now(), 350) << "a pause drops the time";
}

// The change is told before it happens: a driver that catches the clock up
// there makes a countdown start from the true time, and a pause drop only
// the time it lasts.
TEST(TimersTest, ATimingChangeIsToldBeforeItHappens) {
    struct Case {
        const char* name;
        bool startsOn;
        std::function<void(forms::Timer&)> change;
        int told;
        std::int64_t firstTick;
    };
    const Case cases[] = {
        {"enabled", false, [](forms::Timer& t) { t.SetEnabled(true); }, 1, 130},
        {"given an interval", true, [](forms::Timer& t) { t.SetInterval(100); }, 1, 130},
        {"enabled while on", true, [](forms::Timer& t) { t.SetEnabled(true); }, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::TimerScheduler s;
        forms::Timer t(s, 100, c.startsOn);
        std::int64_t first = -1;
        t.OnTimer = [&] {
            if (first < 0) first = s.Now();
        };
        int told = 0;
        s.OnTimingChange = [&] {
            ++told;
            s.CatchUp(30);
        };
        c.change(t);
        EXPECT_EQ(told, c.told);
        s.OnTimingChange = nullptr;
        s.Advance(1000 - s.Now());
        EXPECT_EQ(first, c.firstTick);
    }
    forms::TimerScheduler s;
    std::vector<bool> pausedWhenTold;
    s.OnTimingChange = [&] { pausedWhenTold.push_back(s.Paused()); };
    s.Pause();
    s.Resume();
    s.Resume();  // not paused: nothing changes
    const std::vector<bool> expected = {false, true};
    EXPECT_EQ(pausedWhenTold, expected);
}

bool IsGo(const std::string& tag) { return tag == "go"; }

// Nothing is left to run while every enabled timer's tag is one its tick
// ignores; a timer that names no such tags acts on every tick.
TEST(TimersTest, TheNextActingTickFollowsTheTags) {
    struct Case {
        const char* name;
        std::string fastTag, slowTag;
        bool slowNamesItsTags, slowOn;
        std::int64_t next;
    };
    const Case cases[] = {
        {"every tag ignored", "", "", true, true, -1},
        {"the slow one acts", "", "go", true, true, 1000},
        {"the fast one acts", "go", "", true, true, 180},
        {"the one that acts is off", "", "go", true, false, -1},
        {"one acts on every tag", "", "", false, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::TimerScheduler s;
        forms::Timer fast(s, 180, true), slow(s, 1000, c.slowOn);
        fast.ActsOn = IsGo;
        if (c.slowNamesItsTags) slow.ActsOn = IsGo;
        fast.Tag = c.fastTag;
        slow.Tag = c.slowTag;
        EXPECT_EQ(s.TimeToNextActingTick(), c.next);
        EXPECT_EQ(s.TimeToNextTick(), 180) << "every tick still counts for the plain question";
    }
}

// The same timers twice: on one every tick runs and ignores the tags it does
// not act on; on the other those ticks are passed by. Timer a acts on "go",
// which c's ticks set and clear while b has set c's tag "on"; c is made
// first, so where their ticks meet c's tick comes first and a sees the word
// c left.
struct PassedByTicks {
    struct Tick {
        std::int64_t at;
        char timer;
        std::string tag;
        bool operator==(const Tick&) const = default;
    };
    forms::TimerScheduler s;
    forms::Timer c{s, 360, true}, a{s, 180, true}, b{s, 1000, true};
    std::vector<Tick> ran;  // the ticks that acted
    int idleRuns = 0;       // ticks that ran without acting

    explicit PassedByTicks(bool passIdleTicks) {
        const auto record = [this](forms::Timer& t, char name, bool acts) {
            if (!acts) {
                ++idleRuns;
                return false;
            }
            ran.push_back({s.Now(), name, t.Tag});
            return true;
        };
        a.OnTimer = [this, record] { record(a, 'a', a.Tag == "go"); };
        c.OnTimer = [this, record] {
            if (record(c, 'c', c.Tag == "on")) a.Tag = a.Tag == "go" ? "" : "go";
        };
        b.OnTimer = [this, record] {
            record(b, 'b', true);
            if (s.Now() == 2000) c.Tag = "on";
            if (s.Now() == 5000) c.Tag.clear();
        };
        if (passIdleTicks) {
            a.ActsOn = IsGo;
            c.ActsOn = [](const std::string& tag) { return tag == "on"; };
        }
    }
};

std::ostream& operator<<(std::ostream& out, const PassedByTicks::Tick& t) {
    return out << t.at << t.timer << '"' << t.tag << '"';
}

TEST(TimersTest, TicksPassedByLeaveEveryActingTickWhereTickingWould) {
    struct Case {
        const char* name;
        std::function<void(forms::TimerScheduler&)> run;
    };
    const Case cases[] = {
        {"in one long step", [](forms::TimerScheduler& s) { s.Advance(9000); }},
        {"in short steps",
         [](forms::TimerScheduler& s) {
             for (int i = 0; i < 90; ++i) s.Advance(100);
         }},
        {"in steps of odd lengths",
         [](forms::TimerScheduler& s) {
             for (std::int64_t step : {1, 179, 181, 359, 1000, 1, 2999, 4280}) s.Advance(step);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassedByTicks ticking(false), passing(true);
        c.run(ticking.s);
        c.run(passing.s);
        EXPECT_GT(ticking.idleRuns, 0);
        EXPECT_EQ(passing.idleRuns, 0) << "a tick its timer does not act on never runs";
        ASSERT_FALSE(ticking.ran.empty());
        EXPECT_EQ(passing.ran, ticking.ran);
    }
}

// A clock on real time catches up without running ticks; over a span in
// which no tick acts it must leave each timer where ticking through the
// span would have, so the timers keep their beat however long it slept.
TEST(TimersTest, CatchingUpOverIdleTicksKeepsTheBeat) {
    for (std::int64_t span : {1, 179, 180, 181, 12345, 3'600'000}) {
        SCOPED_TRACE(span);
        std::vector<std::int64_t> ticks[2];
        for (int catchUp = 0; catchUp < 2; ++catchUp) {
            forms::TimerScheduler s;
            forms::Timer t(s, 180, true);
            if (catchUp) t.ActsOn = IsGo;
            t.OnTimer = [&] {
                if (t.Tag == "go") ticks[catchUp].push_back(s.Now());
            };
            s.Advance(50);
            if (catchUp)
                s.CatchUp(span);
            else
                s.Advance(span);
            t.Tag = "go";
            s.Advance(400);
        }
        ASSERT_GE(ticks[0].size(), 2u);
        EXPECT_EQ(ticks[1], ticks[0]);
        EXPECT_EQ(ticks[0].front() % 180, 0) << "on the timer's beat";
    }
}

// A tag changes what the next tick does, not when it comes; the change is
// told before it is made, so a driver passes by the ticks of the old word.
TEST(TimersTest, ATagChangeIsToldBeforeItIsMadeAndKeepsTheCountdown) {
    forms::TimerScheduler s;
    forms::Timer t(s, 100, true);
    t.ActsOn = IsGo;
    std::vector<std::int64_t> at;
    t.OnTimer = [&] { at.push_back(s.Now()); };
    std::vector<std::string> toldWith;
    s.OnTimingChange = [&] { toldWith.push_back(t.Tag); };
    s.Advance(250);
    t.Tag = "go";
    t.Tag = "go";  // the same word: nothing changes
    EXPECT_EQ(s.Advance(100), 1);
    t.Tag.clear();
    EXPECT_EQ(s.Advance(1000), 0);
    const std::vector<std::string> expectedTold = {"", "go"};
    EXPECT_EQ(toldWith, expectedTold);
    const std::vector<std::int64_t> expectedAt = {300};
    EXPECT_EQ(at, expectedAt);
}

}  // namespace
