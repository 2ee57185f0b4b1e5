/*
 * Makes the game's main object reachable through a static instance pointer, builds its timers on
 * the shared scheduler and wires every handler once the controls exist. MsgBox and InputBox hold
 * the scheduler for as long as their dialog is open, and fall back to the program's title when
 * none is given.
 */
#include "Main.h"

#include "NewsTicker.h"

Main* Main::instance_ = nullptr;

// TimerAD starts disabled; StartTicker enables it.
Main::Main(forms::Dialogs& d)
    : dialogs(d), Timer1(scheduler, 1000, true), Timer2(scheduler, 180, true), Timer3(scheduler, 1200, true),
      TimerAD(scheduler, TickerTickMs, false) {
    instance_ = this;
    Timer1.Name = "Timer1";
    Timer2.Name = "Timer2";
    Timer3.Name = "Timer3";
    TimerAD.Name = "TimerAD";
    CreateControls();
    ConnectBidHandlers();
    ConnectColourHandlers();
    ConnectTimers();
    ConnectToolbarHandlers();
    ConnectLogHandlers();
}

Main::~Main() {
    // Clears only its own registration, so destroying an older Main leaves a newer one reachable.
    if (instance_ == this) instance_ = nullptr;
}

Main* Main::instance() { return instance_; }

const char* Main::AppTitle() { return "Lumra Quest"; }

int Main::MsgBox(const std::string& prompt, int style, const std::string& title) {
    // The pause lives until the dialog returns, so no timer ticks behind it.
    forms::SchedulerPause pause(&scheduler);
    return dialogs.MsgBox(prompt, style, title.empty() ? AppTitle() : title);
}

std::optional<std::string> Main::InputBox(const std::string& prompt, const std::string& title,
                                          const std::string& defaultText) {
    forms::SchedulerPause pause(&scheduler);
    return dialogs.InputBox(prompt, title.empty() ? AppTitle() : title, defaultText);
}
