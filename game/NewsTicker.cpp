#include "NewsTicker.h"

#include "Localisation.h"
#include "Main.h"
#include "VbText.h"

std::string TickerBuffer;

namespace {

// The text rests at the left edge for this many ticks before it scrolls out.
constexpr long long PauseTicks = 200;

// The buffer is UTF-8: a character is a lead byte and its continuation bytes,
// so the Swedish letters scroll as one character each.
std::size_t charLength(const std::string& s, std::size_t at) {
    std::size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::string firstChars(const std::string& s, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count && end < s.size(); ++i) end += charLength(s, end);
    return s.substr(0, end);
}

void dropFirstChar() {
    if (!TickerBuffer.empty()) TickerBuffer.erase(0, charLength(TickerBuffer, 0));
}

void showBuffer(Main& m) {
    m.LblTicker.Caption = firstChars(TickerBuffer, TickerVisibleChars);
    m.LblTicker.Refresh();
}

}  // namespace

void StartTicker() {
    Main* m = Main::instance();
    if (!m) return;
    if (!m->TimerAD.OnTimer) m->TimerAD.OnTimer = [m] { m->TimerAD_Timer(); };
    m->LblTicker.TextAlign = forms::Alignment::Left;
    TickerBuffer = std::string(TickerLeadingBlanks, ' ') + NewsTickerText;
    m->LblTicker.Caption = firstChars(TickerBuffer, TickerVisibleChars);
    // Started again during a rest: a tick per character again.
    if (m->TimerAD.Interval() != TickerTickMs) m->TimerAD.SetInterval(TickerTickMs);
    m->TimerAD.SetEnabled(true);
    m->TimerAD.Tag = PlainNum(TickerLeadingBlanks);
    m->LblTicker.Visible = true;
}

void StopTicker() {
    Main* m = Main::instance();
    TickerBuffer.clear();
    if (!m) return;
    m->LblTicker.TextAlign = forms::Alignment::Left;
    m->LblTicker.Caption = "";
    m->TimerAD.SetEnabled(false);
    m->LblTicker.Visible = false;
}

// The tag counts the ticks down: from the leading blanks while the text
// comes in, then on from -PauseTicks, past the rest, while it goes out.
void Main::TimerAD_Timer() {
    if (LblTicker.Caption.empty()) {
        StopTicker();
        return;
    }
    long long t = static_cast<long long>(Val(TimerAD.Tag.str()));
    const bool scrollingIn = t > 0;
    --t;
    if (scrollingIn) {
        dropFirstChar();
        showBuffer(*this);
        if (t == 0 && !LblTicker.Caption.empty()) {
            // The text has come in and rests. Its resting ticks would show
            // nothing, so the counter skips them and the timer waits them
            // out as one: the program sleeps through the rest.
            t = -PauseTicks;
            TimerAD.SetInterval(TickerTickMs * static_cast<int>(PauseTicks + 1));
        }
    } else if (t < -PauseTicks) {
        if (TimerAD.Interval() != TickerTickMs) TimerAD.SetInterval(TickerTickMs);
        dropFirstChar();
        showBuffer(*this);
    }
    TimerAD.Tag = StrNum(t);
}
