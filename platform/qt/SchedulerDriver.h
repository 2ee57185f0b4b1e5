#pragma once
// Runs a timer scheduler on Qt's event loop with real elapsed time. It
// sleeps until the next tick that acts on its timer's tag falls due, and
// not at all while no tick would act, so a game that waits for the player
// costs nothing. It brings the clock up to date before any input, and
// whenever a timer starts counting, a tag changes or a pause begins or ends
// outside a tick (in a click's handler, after a dialog's answer, in a queued
// call), and then plans its wake again: a timer counts from the moment it was
// started and ticks on time, one tick per wake. A wake that comes late (a
// slow step, a suspended machine) moves the clock on by at most MaxStepMs
// past the planned wake, so the dealing timer and every slower one never
// fire in a burst. While a dialog stands open (the scheduler is paused) it
// plans no wake at all: the dialog's end wakes it, and the dialog's time
// does not count for the game. A tick that opens a dialog, or runs an event
// loop of its own, never runs the scheduler again from inside itself: the
// driver wakes once in that loop, and its time is dropped when the tick is
// over. afterStep runs after each wake in which a tick ran. The driver reads
// the time from a steady clock in ms, real time unless a test gives it a
// clock of its own.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace forms {
class TimerScheduler;
}

class SchedulerDriver : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t MaxStepMs = 100;
    static constexpr int NoWake = -1;

    using Clock = std::function<std::int64_t()>;

    SchedulerDriver(forms::TimerScheduler& scheduler, std::function<void()> afterStep, Clock clock = {},
                    QObject* parent = nullptr);
    ~SchedulerDriver() override;
    void start();
    void stop();
    bool running() const { return running_; }
    // The sleep planned now, or NoWake when only input or a change can wake
    // the driver.
    int PlannedWaitMs() const;

    // The clock step for a measured gap after a wake planned plannedMs ahead
    // (NoWake: none was planned, so no tick acted meanwhile): negative gaps
    // count as none, and a gap that overran the plan by more than MaxStepMs
    // is cut there.
    static std::int64_t ClampedStep(std::int64_t elapsedMs, std::int64_t plannedMs = 0);
    // How long to sleep before the next step, given the time to the next
    // tick that acts (-1: none) and whether the scheduler is paused; NoWake
    // when nothing is left to run or a dialog stands open.
    static int WaitMs(std::int64_t toNextTick, bool paused);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void step();
    void planNext();
    void timingChanging();
    std::int64_t restartClock();  // the time since the last restart
    forms::TimerScheduler& scheduler_;
    std::function<void()> afterStep_;
    QTimer wake_;
    Clock clock_;
    QElapsedTimer realTime_;
    std::int64_t restartedAt_ = 0;
    std::int64_t planned_ = NoWake;  // the wake planned, from the clock's last restart
    bool inStep_ = false;
    bool loopInTick_ = false;  // a tick of this step ran an event loop of its own
    bool running_ = false;
};
