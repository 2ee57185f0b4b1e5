// The ticks of the game's timers while it waits for the player: none is left
// that would act while nothing moves, one per step where something does (the
// news ticker at a game's end too, its rest one wait), and passing by the
// ticks that would not act changes nothing in a game.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "NewsTicker.h"
#include "TableDriver.h"
#include "TestTable.h"
#include "WaitingStates.h"

namespace {

constexpr std::uint64_t kSeed = 1;

// A game started with nobody seeing the table, and the human's seat.
struct AGame {
    TestTable t{kSeed};
    Main& m = t.m();
    TableDriver human{m};
    AGame() {
        m.form.Unseen = true;
        m.Form_Load();
    }
};

// The waits of one deal, in the order they come.
TEST(WaitingForThePlayer, NothingIsLeftToRunUnlessSomethingMovesAndThenOneTickPerStep) {
    AGame game;
    Main& m = game.m;
    TableDriver& human = game.human;
    for (const WaitingState& c : WaitingStatesOfADeal(m, human)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReachWaitingState(human, c));
        const std::string tag1 = m.Timer1.Tag, tag3 = m.Timer3.Tag;
        const std::int64_t next = m.scheduler.TimeToNextActingTick();
        if (c.stepMs == 0) {
            EXPECT_EQ(next, -1) << "Timer1 '" << tag1 << "', Timer2 '" << m.Timer2.Tag << "', Timer3 '" << tag3 << "'";
        } else {
            EXPECT_GT(next, 0);
            EXPECT_LE(next, c.stepMs);
        }
        const int steps = 10;
        EXPECT_EQ(m.scheduler.Advance(steps * (c.stepMs ? c.stepMs : 6000)), c.stepMs ? steps : 0);
        EXPECT_TRUE(c.reached()) << "still waiting";
        EXPECT_EQ(m.Timer1.Tag, tag1);
        EXPECT_EQ(m.Timer3.Tag, tag3);
    }
    EXPECT_EQ(game.t.dialogs.CountOf("MsgBox"), 0);
}

// A game's end: each wake the news ticker asks for shows a step of it, a
// tick every 20 ms as always, and its rest at the left edge is one wait of
// the 201 ticks it always took.
TEST(WaitingForThePlayer, AtAGamesEndTheTickerWakesOnlyForTheStepsItShows) {
    AGame game;
    Main& m = game.m;
    TableDriver& human = game.human;
    ASSERT_TRUE(ReachWaitingState(human, TheTickerAtAGamesEnd(m), 12 * 60 * 60 * 1000));
    int stepsShown = 0;
    std::vector<std::int64_t> wakes;
    std::string shown = m.LblTicker.Caption;
    const auto inner = m.TimerAD.OnTimer;
    m.TimerAD.OnTimer = [&] {
        wakes.push_back(m.scheduler.Now());
        inner();
        if (m.LblTicker.Caption != shown || !m.LblTicker.Visible) ++stepsShown;
        shown = m.LblTicker.Caption;
    };
    while (m.TimerAD.Enabled()) {
        const std::int64_t wait = m.scheduler.TimeToNextActingTick();
        ASSERT_GT(wait, 0);
        m.scheduler.Advance(wait);
    }
    EXPECT_EQ(stepsShown, static_cast<int>(wakes.size())) << "a wake showed nothing";
    std::map<std::int64_t, int> gaps;
    for (std::size_t i = 1; i < wakes.size(); ++i) ++gaps[wakes[i] - wakes[i - 1]];
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_GT(gaps[TickerTickMs], 60);
    EXPECT_EQ(gaps[201 * TickerTickMs], 1);
}

// The ticks that acted, with their time and word, over the first deals of a
// game, and the score at the end. Without passing idle ticks by, every tick
// runs and the log keeps those its timer acts on.
std::vector<std::string> PlayedTicks(bool passIdleTicks, int deals) {
    TestTable t(kSeed);
    Main& m = t.m();
    m.form.Unseen = true;
    std::vector<std::string> log;
    for (forms::Timer* timer : {&m.Timer1, &m.Timer2, &m.Timer3, &m.TimerAD}) {
        const auto acts = timer->ActsOn;
        if (!passIdleTicks) timer->ActsOn = nullptr;
        const auto inner = timer->OnTimer;
        timer->OnTimer = [timer, acts, inner, &log, &m] {
            if (!acts || acts(timer->Tag))
                log.push_back(std::to_string(m.scheduler.Now()) + " " + timer->Name + " " + timer->Tag.str());
            if (inner) inner();
        };
    }
    m.Form_Load();
    TableDriver human(m);
    int dealer = m.harPacko, started = 0;
    human.runUntil(
        [&] {
            if (m.harPacko != dealer) {
                dealer = m.harPacko;
                ++started;
            }
            return started >= deals || m.LblGameOver.Visible;
        },
        60 * 60 * 1000);
    log.push_back("deals " + std::to_string(started) + ", score " + std::to_string(m.gbVi) + " : " +
                  std::to_string(m.gbDe));
    return log;
}

TEST(WaitingForThePlayer, AGamePlaysTheSameWhetherOrNotTheTicksThatWouldNotActRun) {
    const std::vector<std::string> ticking = PlayedTicks(false, 3), passing = PlayedTicks(true, 3);
    ASSERT_GT(ticking.size(), 100u);
    EXPECT_EQ(ticking.back().substr(0, 7), "deals 3");
    EXPECT_EQ(passing, ticking);
}

}  // namespace
