/*
 * Keeps every timer in one list on the scheduler, beside a virtual clock that only Advance and
 * CatchUp move. Advance takes the earliest counting timer due by its target and sets the clock to
 * that timer's due time. It then either runs the tick and schedules the next one interval later,
 * or moves a timer that does not act forward on its beat without running it. Timers join the list
 * when made and leave it when destroyed.
 */
#include "Timers.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace forms {

TimerScheduler::~TimerScheduler() {
    // A timer that outlives the scheduler then finds a null scheduler_, so its destructor and
    // restart return early.
    for (Timer* t : timers_) t->scheduler_ = nullptr;
}

Timer* TimerScheduler::nextDue(std::int64_t limit, bool actingOnly) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->counting() || t->due_ > limit || (actingOnly && !t->acts())) continue;
        // Strict < keeps the earlier timer in the list on a tie, which is the order the timers
        // were made.
        if (!best || t->due_ < best->due_) best = t;
    }
    return best;
}

std::int64_t TimerScheduler::nextDueBesides(const Timer* t) const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (const Timer* other : timers_)
        if (other != t && other->counting()) next = std::min(next, other->due_);
    return next;
}

int TimerScheduler::Advance(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    int ran = 0;
    while (!Paused()) {
        Timer* t = nextDue(target, false);
        if (!t) break;
        // An acting tick left overdue by CatchUp has due_ below now_, and max keeps the clock from
        // going back.
        now_ = std::max(now_, t->due_);
        if (!t->acts()) {
            // Until another timer ticks nothing can change this tag, so
            // none of this timer's ticks before then would act either.
            t->passIdleTicksBefore(t->due_ + 1);
            t->passIdleTicksBefore(std::min(target + 1, nextDueBesides(t)));
            continue;
        }
        // Set before OnTimer runs, so a tick that restarts or disables its own timer overrides
        // this.
        t->due_ = now_ + t->interval_;
        ++ran;
        if (t->OnTimer) t->OnTimer();
    }
    // A tick that pauses leaves the clock at its own time.
    if (!Paused()) now_ = target;
    return ran;
}

void TimerScheduler::CatchUp(std::int64_t ms) {
    if (Paused()) return;
    now_ += std::max<std::int64_t>(ms, 0);
    for (Timer* t : timers_)
        if (t->counting() && !t->acts()) t->passIdleTicksBefore(now_ + 1);
}

std::int64_t TimerScheduler::AdvanceToNextTick() {
    Timer* t = nextDue(INT64_MAX, false);
    if (!t || Paused()) return -1;
    const std::int64_t step = std::max<std::int64_t>(t->due_ - now_, 0);
    Advance(step);
    return step;
}

std::int64_t TimerScheduler::TimeToNextTick() const {
    const Timer* t = nextDue(INT64_MAX, false);
    return t ? std::max<std::int64_t>(t->due_ - now_, 0) : -1;
}

std::int64_t TimerScheduler::TimeToNextActingTick() const {
    const Timer* t = nextDue(INT64_MAX, true);
    return t ? std::max<std::int64_t>(t->due_ - now_, 0) : -1;
}

TimerTag& TimerTag::operator=(std::string value) {
    if (value == value_) return *this;
    if (owner_.scheduler_ && owner_.ActsOn) owner_.scheduler_->timingChange();
    value_ = std::move(value);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const TimerTag& tag) { return out << tag.value_; }

Timer::Timer(TimerScheduler& scheduler, int intervalMs, bool enabled)
    : scheduler_(&scheduler), interval_(intervalMs), enabled_(enabled) {
    scheduler.timers_.push_back(this);
    restart();
}

Timer::~Timer() {
    if (!scheduler_) return;
    auto& v = scheduler_->timers_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Timer::restart() {
    if (!scheduler_) return;
    scheduler_->timingChange();
    due_ = scheduler_->now_ + interval_;
}

// The ticks passed by keep the timer's beat: its next tick is the first one
// at or after bound that ticking every interval would have reached.
void Timer::passIdleTicksBefore(std::int64_t bound) {
    if (interval_ <= 0 || due_ >= bound) return;
    // Ceiling division: due 250, interval 100 and bound 480 add 300, giving 550.
    due_ += (bound - due_ + interval_ - 1) / interval_ * interval_;
}

void Timer::SetInterval(int ms) {
    interval_ = std::max(ms, 0);
    restart();
}

void Timer::SetEnabled(bool on) {
    if (on && !enabled_) restart();
    enabled_ = on;
}

}  // namespace forms
