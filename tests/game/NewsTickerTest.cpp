/*
 * Checks the news ticker's run on the test table's virtual clock, where TimerAD ticks every 20 ms
 * and its Tag holds a text counter. The fixture wires TimerAD to its handler, and `start` and
 * `runTo` count ticks from the latest start. The tests expect this run: the caption begins as 60
 * blanks before the message, with the counter at "60". Each moving tick drops one leading
 * character and shows at most 66. The counter then jumps to "-200" and the message rests 200 ticks
 * at the left edge before it scrolls out. One tick after the caption empties, the label hides and
 * the timer stops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Localisation.h"
#include "Main.h"
#include "NewsTicker.h"
#include "TestTable.h"

namespace {

constexpr int TickMs = 20;

// "abcd...": every position its own letter, so a caption tells how far the text moved.
std::string message(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

class NewsTickerRun : public ::testing::Test {
protected:
    TestTable t;
    Main& m = t.m();
    // Taken when the fixture is built, before a test replaces the global text that the
    // localisation tests also read.
    std::string savedText = NewsTickerText;

    // Lets the clock's advance run the handler. Tests that call TimerAD_Timer directly do not need
    // this.
    void SetUp() override { m.TimerAD.OnTimer = [this] { m.TimerAD_Timer(); }; }
    void TearDown() override {
        // Ends any run still going so that no enabled timer or buffer is left for the next test.
        StopTicker();
        NewsTickerText = savedText;
    }

    void start(const std::string& text) {
        NewsTickerText = text;
        StartTicker();
        ticks = 0;
    }
    // Runs the virtual clock on to the given tick of the ticker.
    void runTo(int tick) {
        // `ticks` counts from the latest start and the clock cannot go back, so a test must ask
        // for ticks in rising order.
        ASSERT_GE(tick, ticks);
        // Each tick is TickMs of clock time. For example, from tick 60 to 260 the clock advances
        // 200 * 20 = 4000 ms.
        t.advance(static_cast<std::int64_t>(tick - ticks) * TickMs);
        ticks = tick;
    }
    int ticks = 0;
};

TEST_F(NewsTickerRun, StartShowsTheLeadingBlanksAndTheCounterSixty) {
    start("Hello");
    EXPECT_TRUE(m.LblTicker.Visible);
    EXPECT_EQ(m.LblTicker.TextAlign, forms::Alignment::Left);
    EXPECT_EQ(m.LblTicker.Caption, std::string(60, ' ') + "Hello");
    EXPECT_EQ(m.TimerAD.Tag, "60");
    EXPECT_TRUE(m.TimerAD.Enabled());
    EXPECT_EQ(m.TimerAD.Interval(), 20);
}

TEST_F(NewsTickerRun, RunsInPausesAndRunsOutForEachMessageLength) {
    struct Case {
        int length;
        int emptyAt;  // the tick on which the caption becomes empty
    };
    // The caption empties once all of the 60 blanks and the message have been dropped. With no
    // message, that happens at tick 60 with no rest. Otherwise it happens at 260 + length: for
    // length 6, ticks 1..60 drop the blanks, and ticks 261..266 drop the six letters.
    for (const Case c : {Case{0, 60}, Case{6, 266}, Case{66, 326}, Case{100, 360}}) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        const std::string msg = message(c.length);
        const std::string buffer = std::string(60, ' ') + msg;
        // Caps the position at the buffer size, because substr throws past the end. At the end it
        // returns an empty string.
        const auto shown = [&](int dropped) { return buffer.substr(std::min<std::size_t>(dropped, buffer.size()), 66); };
        start(msg);
        runTo(1);
        EXPECT_EQ(m.LblTicker.Caption, shown(1));
        // The counter's text form carries a leading blank for positive values.
        EXPECT_EQ(m.TimerAD.Tag, " 59");
        if (c.length > 0) {
            runTo(60);
            EXPECT_EQ(m.LblTicker.Caption, msg.substr(0, 66));  // the message at the left edge
            EXPECT_EQ(m.TimerAD.Tag, "-200");                   // past the resting ticks
            runTo(260);
            EXPECT_EQ(m.LblTicker.Caption, msg.substr(0, 66));  // still resting
            EXPECT_EQ(m.TimerAD.Tag, "-200");
            runTo(261);
            EXPECT_EQ(m.LblTicker.Caption, msg.substr(1, 66));  // scrolling out
            EXPECT_EQ(m.TimerAD.Tag, "-201");
        }
        runTo(c.emptyAt - 1);
        EXPECT_NE(m.LblTicker.Caption, "");
        runTo(c.emptyAt);
        EXPECT_EQ(m.LblTicker.Caption, "");
        EXPECT_TRUE(m.LblTicker.Visible);
        EXPECT_TRUE(m.TimerAD.Enabled());
        // The tick after the caption empties is the one that hides the label and clears the
        // buffer.
        runTo(c.emptyAt + 1);
        EXPECT_FALSE(m.LblTicker.Visible);
        EXPECT_FALSE(m.TimerAD.Enabled());
        EXPECT_EQ(TickerBuffer, "");
    }
}

// The program wakes for the ticker's ticks only, as it sleeps until the
// next tick that acts: each shows a step, at the time ticking every 20 ms
// always showed it, and the 200 ticks of the rest at the left edge are one
// wait.
TEST_F(NewsTickerRun, EveryTickShowsAStepAtItsTimeAndTheRestIsOneWait) {
    for (const int length : {6, 66, 100}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string buffer = std::string(60, ' ') + message(length);
        const int emptyAt = 260 + length;  // the tick on which the caption becomes empty
        start(message(length));
        const std::int64_t startedAt = m.scheduler.Now();
        std::string shown = m.LblTicker.Caption;
        std::vector<int> tickTimes;
        while (m.TimerAD.Enabled() && tickTimes.size() < 1000) {
            const std::int64_t wait = m.scheduler.TimeToNextActingTick();
            // A wait of zero or less would mean either no further tick or one due at once. Both
            // break the loop's stepping.
            ASSERT_GT(wait, 0);
            m.scheduler.Advance(wait);
            const std::int64_t since = m.scheduler.Now() - startedAt;
            // Every wake must land on the 20 ms grid, even the one after the rest.
            ASSERT_EQ(since % TickMs, 0) << since;
            const int tick = static_cast<int>(since / TickMs);
            tickTimes.push_back(tick);
            // Before the rest, tick t has dropped t characters. After it, the count resumes at 61
            // on tick 261, so tick 270 has dropped 70.
            const int dropped = tick <= 60 ? tick : 60 + tick - 260;
            if (tick <= emptyAt) {
                EXPECT_EQ(m.LblTicker.Caption, buffer.substr(std::min<std::size_t>(dropped, buffer.size()), 66))
                    << "tick " << tick;
            }
            // The last wake leaves the empty caption unchanged but hides the label, so that also
            // counts as a step.
            const bool stepShown = m.LblTicker.Caption != shown || !m.LblTicker.Visible;
            EXPECT_TRUE(stepShown) << "tick " << tick << " shows nothing new";
            shown = m.LblTicker.Caption;
        }
        std::vector<int> expected;
        for (int tick = 1; tick <= 60; ++tick) expected.push_back(tick);
        // Ticks 61..260 are passed in one wait and never appear. The run ends on emptyAt + 1, the
        // tick that hides the label.
        for (int tick = 261; tick <= emptyAt + 1; ++tick) expected.push_back(tick);
        EXPECT_EQ(tickTimes, expected);
        EXPECT_FALSE(m.LblTicker.Visible);
    }
}

TEST_F(NewsTickerRun, AShortMessageStaysWhollyVisibleThroughThePause) {
    start("Visit!");
    // Reaching tick 60 first means the loop's first runTo(60) asks for no further time.
    runTo(60);
    for (int tick : {60, 61, 150, 260}) {
        runTo(tick);
        EXPECT_EQ(m.LblTicker.Caption, "Visit!") << "tick " << tick;
    }
    runTo(261);
    EXPECT_EQ(m.LblTicker.Caption, "isit!");
}

TEST_F(NewsTickerRun, AnEmptyMessageHasNoPauseAndBlanksAreNotEmpty) {
    start("");
    runTo(59);
    // One blank of the lead is still left at tick 59. A blank caption is not empty, so the label
    // stays visible.
    EXPECT_EQ(m.LblTicker.Caption, " ");
    EXPECT_TRUE(m.LblTicker.Visible);
    runTo(60);
    EXPECT_EQ(m.LblTicker.Caption, "");
    runTo(61);
    EXPECT_FALSE(m.LblTicker.Visible);
    EXPECT_FALSE(m.TimerAD.Enabled());
}

TEST_F(NewsTickerRun, TheCounterIsReadBackFromItsTextForm) {
    start("News");
    struct Case {
        std::string tag;  // the counter as the tag holds it before a tick
        std::string next;
        bool moves;
    };
    const Case cases[] = {
        {" 5", " 4", true},  {" 1", "-200", true},   {" 0", "-1", false},
        {"-1", "-2", false}, {"-200", "-201", true}, {"-250", "-251", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tag '" + c.tag + "'");
        // Each case resets the buffer and caption, so only the tag decides the result.
        TickerBuffer = "abcdef";
        m.LblTicker.Caption = TickerBuffer;
        m.TimerAD.Tag = c.tag;
        m.TimerAD_Timer();
        EXPECT_EQ(m.TimerAD.Tag, c.next);
        EXPECT_EQ(m.LblTicker.Caption, c.moves ? "bcdef" : "abcdef");
    }
}

TEST_F(NewsTickerRun, LettersOfMoreThanOneByteScrollAsOneCharacter) {
    // Three two-byte letters take three ticks after the rest, not six.
    start("åäö");
    runTo(60);
    EXPECT_EQ(m.LblTicker.Caption, "åäö");
    runTo(261);
    EXPECT_EQ(m.LblTicker.Caption, "äö");
    runTo(263);
    EXPECT_EQ(m.LblTicker.Caption, "");
    runTo(264);
    EXPECT_FALSE(m.LblTicker.Visible);
    // The 66 visible characters count letters, not bytes.
    std::string seventy, sixtySix;
    for (int i = 0; i < 70; ++i) seventy += "é";
    for (int i = 0; i < 66; ++i) sixtySix += "é";
    start(seventy);
    runTo(60);
    EXPECT_EQ(m.LblTicker.Caption, sixtySix);
}

TEST_F(NewsTickerRun, AStartDuringARunStartsOver) {
    start(message(30));
    runTo(100);
    start(message(30));
    // Starting again mid-rest refills the 60 blanks. The first 6 letters then complete the 66
    // visible characters.
    EXPECT_EQ(m.LblTicker.Caption, std::string(60, ' ') + message(6));
    EXPECT_EQ(m.TimerAD.Tag, "60");
    // start resets the tick count to 0, so tick 1 here is the first tick of the new run.
    runTo(1);
    EXPECT_EQ(m.TimerAD.Tag, " 59");
}

TEST_F(NewsTickerRun, StopHidesTheLabelAndEndsTheRun) {
    start(message(30));
    runTo(70);
    StopTicker();
    EXPECT_FALSE(m.LblTicker.Visible);
    EXPECT_EQ(m.LblTicker.Caption, "");
    EXPECT_EQ(TickerBuffer, "");
    EXPECT_FALSE(m.TimerAD.Enabled());
    // After the stop, further clock time must not bring the label back.
    runTo(400);
    EXPECT_FALSE(m.LblTicker.Visible);
}

}  // namespace
