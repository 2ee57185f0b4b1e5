// The pacing timers and the go-on click. A timer's Tag names the step its
// next tick performs; Timer1 tests its words in a fixed order and reads the
// tag afresh before each test, so a word set by a step is acted on in the
// same tick when it comes later in the order. A tick with any other word
// does nothing, and the timers say so, so that the program need not wake
// for it.
#include <algorithm>
#include <iterator>

#include "Main.h"
#include "ScoreAnimation.h"

namespace {

struct TimerWord {
    const char* word;
    void (*step)(Main&);
};

// Timer1's words in the order a tick tests them, each with its step.
constexpr TimerWord Timer1Words[] = {
    {"Bjudnext", [](Main& m) { m.BjudNext(); }},
    {"FARGVALD", [](Main& m) { m.Run(); }},
    {"HogBud1", [](Main& m) { m.Run(); }},
    {"HITTAHOGBUD", [](Main& m) { m.Timer1.Tag = "HogBud1"; }},
    {"VALGFARG", [](Main& m) { m.Run(); }},
    {"Playnext", [](Main& m) { m.PlayNext(); }},
    {"Play", [](Main& m) { m.Play(); }},
    {"OK1",
     [](Main& m) {
         m.Timer1.Tag.clear();
         m.Run();
     }},
    {"OK", [](Main& m) { m.Timer1.Tag = "OK1"; }},
    {"A_OK1", [](Main& m) { m.Aftermath(); }},
    {"A_OK", [](Main& m) { m.Timer1.Tag = "A_OK1"; }},
    {"SuggestOK",
     [](Main& m) {
         m.Timer1.Tag.clear();
         m.Hand[0].SuggestSYD();
     }},
    {"Suggest1", [](Main& m) { m.Timer1.Tag = "SuggestOK"; }},
    {"Suggest", [](Main& m) { m.Timer1.Tag = "Suggest1"; }},
    {"WAIT_KOR", [](Main& m) { m.LblClickVidare.Visible = !m.LblClickVidare.Visible; }},
};

constexpr const char* DealingWord = "DELUT";
constexpr const char* AnimationWord = "ANIMATE";

bool isTimer1Word(const std::string& tag) {
    return std::any_of(std::begin(Timer1Words), std::end(Timer1Words),
                       [&tag](const TimerWord& w) { return tag == w.word; });
}

}  // namespace

void Main::Timer1_Timer() {
    for (const TimerWord& w : Timer1Words)
        if (Timer1.Tag == w.word) w.step(*this);
}

void Main::ConnectTimers() {
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer2.OnTimer = [this] { Timer2_Timer(); };
    Timer3.OnTimer = [this] { Timer3_Timer(); };
    TimerAD.OnTimer = [this] { TimerAD_Timer(); };
    Timer1.ActsOn = isTimer1Word;
    Timer2.ActsOn = [](const std::string& tag) { return tag == DealingWord; };
    Timer3.ActsOn = [](const std::string& tag) { return tag == AnimationWord; };
    // The ticker's every tick shows a step (its rest is one long tick), so
    // it has no idle word.
}

void Main::Timer2_Timer() {
    if (Timer2.Tag == DealingWord) DealStep();
}

void Main::Timer3_Timer() {
    if (Timer3.Tag == AnimationWord) AnimateScore();
}

void Main::ContinueWithNextDeal() {
    Timer3.Tag.clear();
    if (Timer1.Tag == "STOP_RUNDA") Timer1.Tag.clear();
    LblClickVidare.Visible = false;
    ResetTablePiles();
    ContinueAfterRound();
    Run();
}

void Main::AdvanceMe() {
    if (Timer3.Tag == AnimationWord) ContinueWithNextDeal();
    if (Timer1.Tag.empty()) return;
    if (Timer1.Tag == "WAIT_KOR") {
        Timer1.Tag.clear();
        LblClickVidare.Visible = false;
        Run();
    }
    // The end of a deal without its animation still clears a finished game
    // before dealing anew, so a won game is never counted twice.
    if (Timer1.Tag == "STOP_RUNDA") ContinueWithNextDeal();
}
