// The clock steps and sleeps of the driver that runs the game's timers on
// Qt's event loop, and the real driver on the loop: timers started by a
// click, by other code outside a tick and after a dialog tick on time and one
// at a time, input finds the clock up to date, nothing wakes the driver
// while a dialog stands open and the game goes on at once after it, a tick
// never runs inside another, no wake is planned while no tick would act, and
// the view is looked at only after a wake that ran a tick. The driver on the
// loop reads a clock that the tests move by hand, so each assertion is in
// the driver's own time and holds however late a busy machine lets its wakes
// come.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SchedulerDriver.h"
#include "Timers.h"

namespace {

// A wake may come late, but the clock moves on by at most MaxStepMs past
// the planned wake; a gap no wake was planned for held no tick that acts,
// and counts in full, so the timers keep their beat.
TEST(SchedulerDriverTest, GapsAreCutSoTimersNeverFireInABurst) {
    struct Case {
        std::int64_t elapsed, planned, step;
    };
    const Case cases[] = {{-5, 0, 0},
                          {0, 0, 0},
                          {10, 0, 10},
                          {100, 0, 100},
                          {5000, 0, SchedulerDriver::MaxStepMs},
                          {1250, 1200, 1250},
                          {5000, 1200, 1200 + SchedulerDriver::MaxStepMs},
                          {-5, SchedulerDriver::NoWake, 0},
                          {3'600'000, SchedulerDriver::NoWake, 3'600'000}};
    for (const Case& c : cases)
        EXPECT_EQ(SchedulerDriver::ClampedStep(c.elapsed, c.planned), c.step) << c.elapsed << " planned " << c.planned;
    EXPECT_EQ(SchedulerDriver::ClampedStep(5000), SchedulerDriver::MaxStepMs);
    EXPECT_LT(SchedulerDriver::MaxStepMs, 180) << "shorter than the dealing timer";
}

// While a dialog stands open nothing ticks, so nothing wakes the driver but
// the dialog's end.
TEST(SchedulerDriverTest, SleepsUntilTheNextTickThatActs) {
    struct Case {
        std::int64_t toNext;
        bool paused;
        int wait;
    };
    const Case cases[] = {{0, false, 0},
                          {25, false, 25},
                          {180, false, 180},
                          {1200, false, 1200},
                          {-1, false, SchedulerDriver::NoWake},
                          {0, true, SchedulerDriver::NoWake},
                          {500, true, SchedulerDriver::NoWake},
                          {-1, true, SchedulerDriver::NoWake}};
    for (const Case& c : cases) EXPECT_EQ(SchedulerDriver::WaitMs(c.toNext, c.paused), c.wait) << c.toNext;
}

// A widget whose input runs a handler, as the table's pictures do.
class InputTarget : public QWidget {
public:
    std::function<void()> OnInput;

protected:
    void mousePressEvent(QMouseEvent*) override { handle(); }
    void mouseReleaseEvent(QMouseEvent*) override { handle(); }
    void mouseDoubleClickEvent(QMouseEvent*) override { handle(); }
    void keyPressEvent(QKeyEvent*) override { handle(); }

private:
    void handle() {
        if (OnInput) OnInput();
    }
};

std::unique_ptr<QEvent> MouseEvent(QEvent::Type type) {
    const QPointF at(5, 5);
    return std::make_unique<QMouseEvent>(type, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
}

// Runs what the event loop has due now, without waiting for anything,
// until cond holds; false when it never did.
bool RunPendingUntil(const std::function<bool()>& cond) {
    for (int i = 0; i < 1000 && !cond(); ++i) QCoreApplication::processEvents();
    return cond();
}

// Runs the event loop, waiting for what comes (the driver's planned wake
// among it), until cond holds; false when it did not within 20 s, which
// only a driver that never wakes takes.
bool WaitUntil(const std::function<bool()>& cond) {
    QElapsedTimer limit;
    limit.start();
    QTimer check;  // comes back to the test now and then, should no wake come
    check.start(50);
    while (!cond()) {
        if (limit.elapsed() > 20'000) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the real driver on a clock the test moves by hand: Qt's timers still
// wake it, but each step reads the test's time. It counts the wakes that
// ran a tick.
struct SchedulerDriverLoopTest : ::testing::Test {
    forms::TimerScheduler scheduler;
    InputTarget target;
    std::int64_t clockMs = 1000;
    int steps = 0;
    SchedulerDriver driver{scheduler, [this] { ++steps; }, [this] { return clockMs; }};
    void SetUp() override {
        target.resize(20, 20);
        target.show();
        driver.start();
    }
    void pass(std::int64_t ms) { clockMs += ms; }
    // The wake the driver planned last, once what was due has run.
    int settledWaitMs() {
        RunPendingUntil([this] { return driver.PlannedWaitMs() != 0; });
        return driver.PlannedWaitMs();
    }
};

struct Tick {
    std::int64_t clockMs;  // since the timer was started
    std::int64_t gameMs;   // on the game's clock, since the timer was started
    int step;
};

enum class StartedBy { Click, CallFromTheLoop, DialogAnswer };

struct SchedulerDriverTimerStartTest : SchedulerDriverLoopTest {
    static constexpr int PeriodMs = 20;
    static constexpr std::size_t TicksPerRound = 4;
    static constexpr int IdleMs = 50;      // the driver sleeps, with nothing to run, before the start
    static constexpr int DialogMs = 5000;  // a dialog stands open for this long
    forms::Timer timer{scheduler, PeriodMs, false};
    std::int64_t clockAtStart = -1, gameAtStart = -1;

    // Starts the timer the given way while the driver sleeps; true once it
    // has started.
    bool start(StartedBy how) {
        const auto startTimer = [this] {
            timer.SetEnabled(true);
            clockAtStart = clockMs;
            gameAtStart = scheduler.Now();
        };
        target.OnInput = [&] {
            if (how == StartedBy::DialogAnswer) answerDialog();
            startTimer();
        };
        if (how == StartedBy::CallFromTheLoop)
            QTimer::singleShot(0, &target, startTimer);
        else
            QCoreApplication::postEvent(&target, MouseEvent(QEvent::MouseButtonPress).release());
        const bool started = RunPendingUntil([this] { return timer.Enabled(); });
        target.OnInput = nullptr;
        return started;
    }

    // A modal dialog: the scheduler is paused while its own loop runs, and
    // the player takes a while to answer.
    void answerDialog() {
        forms::SchedulerPause pause(&scheduler);
        QEventLoop dialog;
        QTimer::singleShot(0, &dialog, [&] {
            RunPendingUntil([] { return false; });
            pass(DialogMs);
            RunPendingUntil([] { return false; });
            dialog.quit();
        });
        dialog.exec();
    }
};

std::string Describe(const std::vector<Tick>& ticks) {
    std::ostringstream out;
    out << "\n  clock/game/step:";
    for (const Tick& t : ticks) out << ' ' << t.clockMs << '/' << t.gameMs << '/' << t.step;
    return out.str();
}

// The countdown starts from the true time, the dialog's excluded; the driver
// then sleeps until the tick, wakes without running it while its time has not
// come, and runs each tick in a wake of its own.
TEST_F(SchedulerDriverTimerStartTest, ATimerStartedOutsideATickTicksOnTimeOneTickPerWake) {
    struct Case {
        const char* name;
        StartedBy how;
    };
    const Case cases[] = {{"a click", StartedBy::Click},
                          {"a call from the event loop", StartedBy::CallFromTheLoop},
                          {"a dialog answered in a click's handler", StartedBy::DialogAnswer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A timer stopped leaves its wake planned, which then finds nothing.
        ASSERT_TRUE(WaitUntil([this] { return driver.PlannedWaitMs() == SchedulerDriver::NoWake; }))
            << "nothing to run";
        pass(IdleMs);
        const std::int64_t gameBefore = scheduler.Now();
        ASSERT_TRUE(start(c.how));
        EXPECT_EQ(gameAtStart - gameBefore, IdleMs) << "the clock caught up before the countdown started";
        const int stepsAtStart = steps;
        std::vector<Tick> ticks;
        timer.OnTimer = [&] { ticks.push_back({clockMs - clockAtStart, scheduler.Now() - gameAtStart, steps}); };
        for (std::size_t k = 1; k <= TicksPerRound; ++k) {
            EXPECT_EQ(settledWaitMs(), PeriodMs) << "sleeps until the tick" << Describe(ticks);
            pass(PeriodMs - 1);
            ASSERT_TRUE(WaitUntil([&] { return driver.PlannedWaitMs() == 1 || ticks.size() >= k; }))
                << driver.PlannedWaitMs() << Describe(ticks);
            EXPECT_EQ(ticks.size(), k - 1) << "never before its period" << Describe(ticks);
            pass(1);
            ASSERT_TRUE(WaitUntil([&] { return ticks.size() >= k; })) << driver.PlannedWaitMs() << Describe(ticks);
            ASSERT_EQ(ticks.size(), k) << Describe(ticks);
            EXPECT_EQ(ticks.back().gameMs, PeriodMs * static_cast<std::int64_t>(k)) << Describe(ticks);
            EXPECT_EQ(ticks.back().clockMs, PeriodMs * static_cast<std::int64_t>(k)) << Describe(ticks);
            EXPECT_EQ(steps, stepsAtStart + static_cast<int>(k)) << "one tick per wake" << Describe(ticks);
        }
        timer.OnTimer = nullptr;
        timer.SetEnabled(false);
    }
}

// A click counts from the moment it happens: ticks that fell due while the
// loop was busy run before the click's handler, which then reads a clock
// that is up to date.
TEST_F(SchedulerDriverLoopTest, InputFindsTheClockUpToDate) {
    forms::Timer timer(scheduler, 40, true);
    std::string order;
    timer.OnTimer = [&] { order += 't'; };
    std::int64_t seen = -1;
    target.OnInput = [&] {
        order += 'i';
        seen = scheduler.Now();
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QEvent>()> event;
    };
    const Case cases[] = {
        {"press", [] { return MouseEvent(QEvent::MouseButtonPress); }},
        {"release", [] { return MouseEvent(QEvent::MouseButtonRelease); }},
        {"double click", [] { return MouseEvent(QEvent::MouseButtonDblClick); }},
        {"key", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t before = scheduler.Now();
        order.clear();
        pass(60);  // the loop is busy
        const std::unique_ptr<QEvent> e = c.event();
        QCoreApplication::sendEvent(&target, e.get());
        EXPECT_EQ(seen - before, 60);
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.back(), 'i');
        EXPECT_EQ(order.front(), 't') << order;
    }
}

// A modal dialog, standing open while whileOpen runs inside its own event
// loop: the scheduler is paused meanwhile.
void OpenDialog(forms::TimerScheduler& scheduler, const std::function<void()>& whileOpen) {
    forms::SchedulerPause pause(&scheduler);
    QEventLoop dialog;
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        dialog.quit();
    });
    dialog.exec();
}

// While a dialog stands open, opened in a click's handler (the about box,
// the quit question) or by a tick, the driver plans no wake, even after a
// key pressed in the dialog; the game's clock stands still, and once the
// dialog is closed the game goes on at once, as if it had never been open.
TEST_F(SchedulerDriverLoopTest, ADialogWakesNothingWhileItStandsOpenAndTheGameGoesOnAtOnceWithoutItsTime) {
    constexpr int PeriodMs = 20, IntoThePeriodMs = 5, DialogMs = 5000;
    struct Case {
        const char* name;
        bool openedByATick;
    };
    for (const Case c : {Case{"opened in a click's handler", false}, Case{"opened by a tick", true}}) {
        SCOPED_TRACE(c.name);
        forms::Timer timer(scheduler, PeriodMs, true);
        std::vector<std::int64_t> ticks;  // on the game's clock
        int stepsWhileOpen = -1, opened = 0;
        std::int64_t gameAtOpen = -1;
        const auto whileOpen = [&] {
            RunPendingUntil([] { return false; });  // what the dialog's opening set off
            EXPECT_EQ(driver.PlannedWaitMs(), SchedulerDriver::NoWake) << "no wake while the dialog stands open";
            gameAtOpen = scheduler.Now();
            stepsWhileOpen = steps;
            QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            RunPendingUntil([] { return false; });
            EXPECT_EQ(driver.PlannedWaitMs(), SchedulerDriver::NoWake) << "nor after a key pressed in it";
            pass(DialogMs);
            RunPendingUntil([] { return false; });
            EXPECT_EQ(scheduler.Now(), gameAtOpen) << "the game stands still";
            EXPECT_EQ(steps, stepsWhileOpen);
            ++opened;
        };
        timer.OnTimer = [&] {
            ticks.push_back(scheduler.Now());
            if (c.openedByATick && ticks.size() == 1) OpenDialog(scheduler, whileOpen);
        };
        ASSERT_EQ(settledWaitMs(), PeriodMs);
        const std::int64_t gameAtStart = scheduler.Now();
        if (c.openedByATick) {
            pass(PeriodMs);
            ASSERT_TRUE(WaitUntil([&] { return opened == 1; }));
            EXPECT_EQ(gameAtOpen, gameAtStart + PeriodMs);
        } else {
            pass(IntoThePeriodMs);
            target.OnInput = [&] {
                target.OnInput = nullptr;  // a key in the dialog goes to the dialog
                OpenDialog(scheduler, whileOpen);
            };
            QCoreApplication::postEvent(&target, MouseEvent(QEvent::MouseButtonPress).release());
            ASSERT_TRUE(WaitUntil([&] { return opened == 1; }));
            EXPECT_EQ(gameAtOpen, gameAtStart + IntoThePeriodMs) << "the clock caught up as the dialog opened";
        }
        // Closed: the rest of the period is left, the dialog's time not
        // counted, and the next tick comes in a wake of its own.
        const std::int64_t rest = c.openedByATick ? PeriodMs : PeriodMs - IntoThePeriodMs;
        EXPECT_EQ(settledWaitMs(), rest);
        const std::size_t ticksAfterDialog = ticks.size();
        const int stepsAfterDialog = steps;
        pass(rest);
        ASSERT_TRUE(WaitUntil([&] { return ticks.size() > ticksAfterDialog; }));
        EXPECT_EQ(ticks.size(), ticksAfterDialog + 1);
        EXPECT_EQ(ticks.back(), gameAtOpen + rest);
        EXPECT_EQ(steps, stepsAfterDialog + 1);
        EXPECT_EQ(opened, 1);
    }
}

// A tick that runs an event loop of its own sees no other tick run inside
// it, whatever happens in that loop: input, a timer started, the driver's
// own wake. The time that loop ran does not count for the game, so no burst
// of ticks follows it.
TEST_F(SchedulerDriverLoopTest, NoTickRunsInsideATick) {
    forms::Timer opener(scheduler, 50, true), other(scheduler, 20, false);
    int depth = 0, deepest = 0, openerTicks = 0, otherTicks = 0;
    const auto enter = [&] { deepest = std::max(deepest, ++depth); };
    opener.OnTimer = [&] {
        enter();
        if (++openerTicks == 1) {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                QCoreApplication::postEvent(&target, MouseEvent(QEvent::MouseButtonPress).release());
                RunPendingUntil([] { return false; });
                pass(150);
                RunPendingUntil([] { return false; });
                loop.quit();
            });
            loop.exec();
        }
        --depth;
    };
    other.OnTimer = [&] {
        enter();
        ++otherTicks;
        --depth;
    };
    target.OnInput = [&] { other.SetEnabled(true); };
    pass(50);
    ASSERT_TRUE(WaitUntil([&] { return openerTicks == 1 && depth == 0; }));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(otherTicks, 0);
    const std::int64_t gameAfterLoop = scheduler.Now();
    const int stepsAfterLoop = steps;
    EXPECT_EQ(settledWaitMs(), 20) << "the timer the loop's click started";
    pass(20);
    ASSERT_TRUE(WaitUntil([&] { return otherTicks > 0; }));
    EXPECT_EQ(otherTicks, 1) << "no burst after the loop";
    EXPECT_EQ(openerTicks, 1);
    EXPECT_EQ(scheduler.Now(), gameAfterLoop + 20) << "the loop's time did not count";
    EXPECT_EQ(steps, stepsAfterLoop + 1);
    EXPECT_EQ(deepest, 1);
}

// A timer that acts on one word only, as the game's timers do, with a long
// interval: while its tag is another word nothing is left to run.
struct SchedulerDriverIdleTest : SchedulerDriverLoopTest {
    static constexpr int LongMs = 60'000;
    forms::Timer timer{scheduler, LongMs, true};
    int ticks = 0;
    void SetUp() override {
        timer.ActsOn = [](const std::string& tag) { return tag == "go"; };
        timer.OnTimer = [this] { ++ticks; };
        SchedulerDriverLoopTest::SetUp();
    }
};

TEST_F(SchedulerDriverIdleTest, NoWakeIsPlannedWhileNoTickWouldActAndATagChangePlansOne) {
    EXPECT_EQ(driver.PlannedWaitMs(), SchedulerDriver::NoWake);
    struct Case {
        const char* name;
        std::function<void(const char*)> setTag;
    };
    const Case cases[] = {
        {"in a click's handler",
         [this](const char* tag) {
             target.OnInput = [this, tag] { timer.Tag = tag; };
             const std::unique_ptr<QEvent> e = MouseEvent(QEvent::MouseButtonPress);
             QCoreApplication::sendEvent(&target, e.get());
             target.OnInput = nullptr;
         }},
        {"in a call queued on the loop", [this](const char* tag) {
             QTimer::singleShot(0, &target, [this, tag] { timer.Tag = tag; });
             RunPendingUntil([this, tag] { return timer.Tag == tag; });
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setTag("go");
        EXPECT_EQ(settledWaitMs(), LongMs) << "the tick the tag makes act";
        c.setTag("");
        EXPECT_EQ(settledWaitMs(), SchedulerDriver::NoWake);
    }
    EXPECT_EQ(ticks, 0);
}

// Looking at the view costs the look of every control: after a wake that
// ran no tick, nothing can have changed.
TEST_F(SchedulerDriverIdleTest, TheViewIsLookedAtOnlyAfterAWakeThatRanATick) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress}) {
        const std::unique_ptr<QEvent> e = MouseEvent(type);
        QCoreApplication::sendEvent(&target, e.get());
        RunPendingUntil([] { return false; });
    }
    EXPECT_EQ(steps, 0) << "input woke the driver, and no tick ran";

    timer.SetInterval(10);
    timer.Tag = "go";
    ASSERT_EQ(settledWaitMs(), 10);
    pass(10);
    ASSERT_TRUE(WaitUntil([this] { return ticks == 1; }));
    EXPECT_EQ(steps, 1);
    pass(30);  // a wake that comes late runs three ticks
    ASSERT_TRUE(WaitUntil([this] { return ticks > 1; }));
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(steps, 2) << "once per wake that ran a tick";
}

}  // namespace
