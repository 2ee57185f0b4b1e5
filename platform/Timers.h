#pragma once
// Timers with Interval, Enabled and Tag, all on one scheduler with its own
// clock. The programs advance the clock from Qt's event loop; tests advance
// it by hand, so no test sleeps. A timer ticks every Interval milliseconds
// while enabled; changing the interval or enabling it again restarts its
// countdown; at most one tick is pending per timer; a tick may stop or
// restart its own timer. While the scheduler is paused (a modal dialog is
// open) no timer ticks. Whoever runs the clock on real time hears of every
// countdown that starts, every tag that changes and every pause, so it can
// keep the clock up to date between its steps.
//
// A timer may say which tags its tick acts on. A tick with any other tag
// would change nothing: the scheduler passes it by without running it, and
// the timer's next tick stays where ticking would have put it. So a clock
// on real time need not wake for it.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Timer;

class TimerScheduler {
public:
    TimerScheduler() = default;
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;
    ~TimerScheduler();

    // Moves the clock on by ms, running every tick that falls due, in time
    // order (ties in the order the timers were made); returns the number of
    // ticks that ran. A tick its timer does not act on is passed by.
    int Advance(std::int64_t ms);
    // Runs ticks until the next tick of any timer has happened; returns the
    // time it moved on, or -1 when no timer is enabled.
    std::int64_t AdvanceToNextTick();
    // The time until the next tick of any timer (0 when one is due), or -1
    // when no timer is enabled.
    std::int64_t TimeToNextTick() const;
    // The time until the next tick that acts on its timer's tag (0 when one
    // is due), or -1 when no enabled timer's tick would act: until a tag, a
    // timer or a pause changes, nothing is left to run.
    std::int64_t TimeToNextActingTick() const;
    std::int64_t Now() const { return now_; }
    // Moves the clock on by ms without running a tick: a tick that acts and
    // falls due meanwhile runs at the next Advance, once; the ticks that
    // would not act are passed by. Nothing moves while paused.
    void CatchUp(std::int64_t ms);

    // Told just before a timer's countdown starts (it is made, enabled or
    // given an interval), just before the tag of a timer that says which
    // tags it acts on changes, and just before a pause begins or ends, from
    // inside a tick too. A driver on real time brings the clock up to date
    // here, so a countdown starts from the true time, the ticks passed by
    // are those of the old tag, and a pause drops only its own time.
    std::function<void()> OnTimingChange;

    void Pause() {
        timingChange();
        ++paused_;
    }
    void Resume() {
        if (paused_ == 0) return;
        timingChange();
        --paused_;
    }
    bool Paused() const { return paused_ > 0; }

private:
    friend class Timer;
    friend class TimerTag;
    void timingChange() {
        if (OnTimingChange) OnTimingChange();
    }
    Timer* nextDue(std::int64_t limit, bool actingOnly) const;
    std::int64_t nextDueBesides(const Timer* t) const;
    std::vector<Timer*> timers_;
    std::int64_t now_ = 0;
    int paused_ = 0;
};

// A timer's tag: the word that names what its next tick does. Used as a
// string; setting it tells the scheduler, since a tick that would have done
// nothing may now act.
class TimerTag {
public:
    explicit TimerTag(Timer& owner) : owner_(owner) {}
    TimerTag(const TimerTag&) = delete;
    TimerTag& operator=(const TimerTag&) = delete;

    TimerTag& operator=(std::string value);
    void clear() { *this = std::string(); }
    bool empty() const { return value_.empty(); }
    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }

    friend bool operator==(const TimerTag& tag, std::string_view s) { return tag.value_ == s; }
    friend std::ostream& operator<<(std::ostream& out, const TimerTag& tag);

private:
    Timer& owner_;
    std::string value_;
};

class Timer {
public:
    explicit Timer(TimerScheduler& scheduler, int intervalMs = 0, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::string Name;
    TimerTag Tag{*this};
    std::function<void()> OnTimer;
    // Whether a tick with this tag does anything; unset, every tick does.
    std::function<bool(const std::string& tag)> ActsOn;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

private:
    friend class TimerScheduler;
    friend class TimerTag;
    void restart();
    bool counting() const { return enabled_ && interval_ > 0; }
    bool acts() const { return !ActsOn || ActsOn(Tag.str()); }
    void passIdleTicksBefore(std::int64_t bound);
    TimerScheduler* scheduler_;
    int interval_;
    bool enabled_;
    std::int64_t due_ = 0;
};

// Pauses a scheduler for as long as it lives (around a modal dialog).
class SchedulerPause {
public:
    explicit SchedulerPause(TimerScheduler* s) : s_(s) {
        if (s_) s_->Pause();
    }
    ~SchedulerPause() {
        if (s_) s_->Resume();
    }
    SchedulerPause(const SchedulerPause&) = delete;
    SchedulerPause& operator=(const SchedulerPause&) = delete;

private:
    TimerScheduler* s_;
};

}  // namespace forms
