// The English build's texts.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "FormPainter.h"
#include "LabelFit.h"
#include "Localisation.h"
#include "NewsTicker.h"
#include "ProductAddresses.h"
#include "TestTable.h"

namespace {

TEST(LocalisationTest, EnglishTextsAndCaptions) {
    TestTable t;
    // Set before the load, so the case below proves LoadLanguageTexts overwrites a caption left
    // from design time.
    t.m().LblClickVidare.Caption = "design-time caption";
    LoadLanguageTexts();
    struct Case {
        // A reference, so each case compares the string as it stands after the load.
        const std::string& actual;
        const char* expected;
    };
    const Case cases[] = {
        {QuitQuestionText, "Do you really want to quit?"},
        {TooManyCardsText, "has more than 6 cards"},
        {CardsNotInPlayText, "CARDS NOT IN PLAY"},
        {AreYouSureText, "Are you sure?"},
        {t.m().LblClickVidare.Caption, "Click to proceed..."},
        {t.m().LblReplay.Caption, "Replay ..."},
        {t.m().LlbDisabled.Caption, "Disabled"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(AboutTitleText(), "About Lumra Quest");
    EXPECT_EQ(ResetStatisticsText(), "Reset Statistics");
    EXPECT_EQ(DesktopEntryName(), "lumra-quest");
    // The about text separates its lines with carriage returns, not newlines.
    EXPECT_EQ(AboutInfoText(), std::string("Contact:\r") + SupportMailAddress + "\rfor support");
    EXPECT_NE(RightsLineText(), "");
    EXPECT_NE(NewsTickerText.find(ProductWebAddress), std::string::npos);
}

// The ticker's label must show every step of the message on one line, and
// the whole message while it rests at the left edge.
TEST(LocalisationTest, TheNewsTickerFitsItsLabel) {
    TestTable t;
    Main& m = t.m();
    LoadLanguageTexts();
    // Counted as QString units, not bytes, so that the whole message can rest at the left edge
    // within the visible characters.
    EXPECT_LE(QString::fromStdString(NewsTickerText).size(), TickerVisibleChars);
    const QFontMetrics metrics(forms::LabelFont(m.LblTicker));
    StartTicker();
    bool restedWhole = false;
    // The handler is called directly, without the clock. The bound of 1000 ticks ends the loop
    // should the label never hide.
    for (int tick = 0; tick < 1000 && m.LblTicker.Visible; ++tick) {
        const QString shown = QString::fromStdString(m.LblTicker.Caption);
        EXPECT_LE(metrics.horizontalAdvance(shown), m.LblTicker.PixelWidth()) << "tick " << tick;
        // A Tag of "-200" marks the rest at the left edge. Only that step must show the message
        // unchanged.
        if (m.TimerAD.Tag == "-200") restedWhole = m.LblTicker.Caption == NewsTickerText;
        m.TimerAD_Timer();
    }
    EXPECT_TRUE(restedWhole);
    EXPECT_FALSE(m.LblTicker.Visible);
}

// The labels whose captions depend on the language fit their controls.
TEST(LocalisationTest, TheLanguageLabelsFitTheirControls) {
    TestTable t;
    LoadLanguageTexts();
    ExpectLanguageLabelsFit(t.m());
}

}  // namespace
