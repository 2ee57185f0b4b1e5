#include "SchedulerDriver.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <limits>

#include "Timers.h"

SchedulerDriver::SchedulerDriver(forms::TimerScheduler& scheduler, std::function<void()> afterStep, Clock clock,
                                 QObject* parent)
    : QObject(parent), scheduler_(scheduler), afterStep_(std::move(afterStep)), clock_(std::move(clock)) {
    if (!clock_) {
        realTime_.start();
        clock_ = [this] { return realTime_.elapsed(); };
    }
    wake_.setTimerType(Qt::PreciseTimer);
    wake_.setSingleShot(true);
    connect(&wake_, &QTimer::timeout, this, &SchedulerDriver::step);
}

SchedulerDriver::~SchedulerDriver() {
    if (running_) stop();
}

void SchedulerDriver::start() {
    running_ = true;
    restartedAt_ = clock_();
    scheduler_.OnTimingChange = [this] { timingChanging(); };
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    planNext();
}

void SchedulerDriver::stop() {
    running_ = false;
    wake_.stop();
    scheduler_.OnTimingChange = nullptr;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

std::int64_t SchedulerDriver::restartClock() {
    const std::int64_t now = clock_();
    const std::int64_t elapsed = now - restartedAt_;
    restartedAt_ = now;
    return elapsed;
}

int SchedulerDriver::PlannedWaitMs() const { return wake_.isActive() ? wake_.interval() : NoWake; }

std::int64_t SchedulerDriver::ClampedStep(std::int64_t elapsedMs, std::int64_t plannedMs) {
    if (plannedMs < 0) return std::max<std::int64_t>(elapsedMs, 0);
    return std::clamp<std::int64_t>(elapsedMs, 0, plannedMs + MaxStepMs);
}

int SchedulerDriver::WaitMs(std::int64_t toNextTick, bool paused) {
    if (paused || toNextTick < 0) return NoWake;
    return static_cast<int>(std::min<std::int64_t>(toNextTick, std::numeric_limits<int>::max()));
}

bool SchedulerDriver::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            if (running_ && !inStep_) step();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, e);
}

// Outside a step the clock lags behind by the time since the last one: it
// catches up first, without running a tick, so that the countdown about to
// start counts from now, the ticks passed by are those of the tag about to
// change, and the pause about to begin or end drops only its own time: while
// paused the clock does not move, so the time a dialog stood open is dropped
// here as it closes. The wake is planned again as soon as the code that made
// the change is back in an event loop, so the game goes on at once after a
// dialog.
void SchedulerDriver::timingChanging() {
    if (!running_ || inStep_) return;
    const bool paused = scheduler_.Paused();
    const std::int64_t caught = ClampedStep(restartClock(), planned_);
    scheduler_.CatchUp(caught);
    if (paused)  // the dialog's time is dropped: the plan stands where the dialog found it
        planned_ = scheduler_.TimeToNextActingTick();
    else if (planned_ >= 0)
        planned_ = std::max<std::int64_t>(planned_ - caught, 0);
    wake_.start(0);
}

void SchedulerDriver::planNext() {
    if (!running_) return;
    planned_ = WaitMs(scheduler_.TimeToNextActingTick(), scheduler_.Paused());
    if (planned_ == NoWake)
        wake_.stop();
    else
        wake_.start(static_cast<int>(planned_));
}

void SchedulerDriver::step() {
    if (inStep_) {
        // A tick runs an event loop of its own (a dialog): sleep until the
        // tick is over, which drops that loop's time.
        loopInTick_ = true;
        return;
    }
    const std::int64_t elapsed = restartClock();
    if (scheduler_.Paused()) {
        // A dialog stands open: its time is dropped, and its end wakes the
        // driver.
        planNext();
        return;
    }
    inStep_ = true;
    loopInTick_ = false;
    wake_.start(0);  // comes only inside an event loop that a tick runs
    const int ticks = scheduler_.Advance(ClampedStep(elapsed, planned_));
    inStep_ = false;
    if (loopInTick_) restartClock();
    if (ticks > 0 && afterStep_) afterStep_();
    planNext();
}
