#pragma once
// The states of one deal in which the game waits for the player, in the
// order they come, and a game's end with its news ticker; and how to bring
// a table to each: played on with the human's seat acting until the state
// is reached, then left to settle without it (the human's turn first shows
// its suggestion).

#include <cstdint>
#include <functional>
#include <vector>

#include "Main.h"
#include "TableDriver.h"

struct WaitingState {
    const char* name;
    std::function<bool()> reached, settled;
    std::int64_t stepMs;  // how often what moves on screen takes a step; 0: nothing moves
};

inline std::vector<WaitingState> WaitingStatesOfADeal(Main& m, const TableDriver& human) {
    const auto always = [] { return true; };
    return {
        {"the human's bid", [&human] { return human.bidButtonsShown(); }, always, 0},
        {"the blinking go-on prompt", [&m] { return m.Timer1.Tag == "WAIT_KOR"; }, always, 800},
        {"the human's card", [&m] { return m.Hand[0].HandAktivitat() == 1; }, [&m] { return m.Timer1.Tag.empty(); },
         0},
        {"the score animation at the deal's end", [&m] { return m.Timer3.Tag == "ANIMATE"; }, always, 1200},
    };
}

// A game's end: the news ticker runs its course beside the deal's score
// animation while the game waits for the player's click. Reached as soon as
// it starts, so what follows is its whole run.
inline WaitingState TheTickerAtAGamesEnd(Main& m) {
    return {"the ticker at a game's end", [&m] { return m.TimerAD.Enabled(); }, [] { return true; },
            m.TimerAD.Interval()};
}

// Brings the table on to the state; false when it was not reached within
// maxMs of virtual time (an hour: a deal; a whole game takes longer).
inline bool ReachWaitingState(TableDriver& human, const WaitingState& state,
                              std::int64_t maxMs = 60 * 60 * 1000) {
    return human.runUntil(state.reached, maxMs) && human.runUntil(state.settled, maxMs, false);
}
