// The ticks of the game's timers while it waits for the player: none is left
// that would act while nothing moves, one per step where something does, and
// passing by the ticks that would not act changes nothing in a game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TableDriver.h"
#include "TestTable.h"
#include "WaitingStates.h"

namespace {

constexpr std::uint64_t kSeed = 1;

// The waits of one deal, in the order they come.
TEST(WaitingForThePlayer, NothingIsLeftToRunUnlessSomethingMovesAndThenOneTickPerStep) {
    TestTable t(kSeed);
    Main& m = t.m();
    m.form.Unseen = true;
    m.Form_Load();
    TableDriver human(m);
    for (const WaitingState& c : WaitingStatesOfADeal(m, human)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReachWaitingState(human, c));
        const std::string tag1 = m.Timer1.Tag, tag3 = m.Timer3.Tag;
        const std::int64_t next = m.scheduler.TimeToNextActingTick();
        if (c.stepMs == 0) {
            EXPECT_EQ(next, -1) << "Timer1 '" << tag1 << "', Timer2 '" << m.Timer2.Tag << "', Timer3 '" << tag3 << "'";
        } else {
            EXPECT_GT(next, 0);
            EXPECT_LE(next, c.stepMs);
        }
        const int steps = 10;
        EXPECT_EQ(m.scheduler.Advance(steps * (c.stepMs ? c.stepMs : 6000)), c.stepMs ? steps : 0);
        EXPECT_TRUE(c.reached()) << "still waiting";
        EXPECT_EQ(m.Timer1.Tag, tag1);
        EXPECT_EQ(m.Timer3.Tag, tag3);
    }
    EXPECT_EQ(t.dialogs.CountOf("MsgBox"), 0);
}

// The ticks that acted, with their time and word, over the first deals of a
// game, and the score at the end. Without passing idle ticks by, every tick
// runs and the log keeps those its timer acts on.
std::vector<std::string> PlayedTicks(bool passIdleTicks, int deals) {
    TestTable t(kSeed);
    Main& m = t.m();
    m.form.Unseen = true;
    std::vector<std::string> log;
    for (forms::Timer* timer : {&m.Timer1, &m.Timer2, &m.Timer3, &m.TimerAD}) {
        const auto acts = timer->ActsOn;
        if (!passIdleTicks) timer->ActsOn = nullptr;
        const auto inner = timer->OnTimer;
        timer->OnTimer = [timer, acts, inner, &log, &m] {
            if (!acts || acts(timer->Tag))
                log.push_back(std::to_string(m.scheduler.Now()) + " " + timer->Name + " " + timer->Tag.str());
            if (inner) inner();
        };
    }
    m.Form_Load();
    TableDriver human(m);
    int dealer = m.harPacko, started = 0;
    human.runUntil(
        [&] {
            if (m.harPacko != dealer) {
                dealer = m.harPacko;
                ++started;
            }
            return started >= deals || m.LblGameOver.Visible;
        },
        60 * 60 * 1000);
    log.push_back("deals " + std::to_string(started) + ", score " + std::to_string(m.gbVi) + " : " +
                  std::to_string(m.gbDe));
    return log;
}

TEST(WaitingForThePlayer, AGamePlaysTheSameWhetherOrNotTheTicksThatWouldNotActRun) {
    const std::vector<std::string> ticking = PlayedTicks(false, 3), passing = PlayedTicks(true, 3);
    ASSERT_GT(ticking.size(), 100u);
    EXPECT_EQ(ticking.back().substr(0, 7), "deals 3");
    EXPECT_EQ(passing, ticking);
}

}  // namespace
