// The clock of a round. It is told the time, in milliseconds, and keeps none of its own.
#pragma once

#include "puzzle/rules/PuzzleLogic.h"

struct RoundClock {
    /// The allowance of the current run.
    int millisMaxDur = 0;
    /// When the current run started. A mode that resets its clock starts a new run at each find.
    int millisStart = 0;
    /// When the round started.
    int millisStartConst = 0;
    /// Taken off the clock; negative for the time that a resumed round carries over.
    int millisPenalty = 0;
    /// Time spent paused, which the board adds as the player returns.
    int millisStop = 0;
    bool timerWarnPlayed = false;

    /// Seconds as whole milliseconds, halves to even.
    static int toMillis(float seconds);

    /// Starts play, with the allowance that the words found before a resume have earned.
    void start(int now, const PuzzleLogic& logic, int wordsFound);
    /// Grants the mode's time for one found word.
    void grantBonus(int now, const PuzzleLogic& logic);

    int elapsed(int now) const { return now - millisStart - millisPenalty - millisStop; }
    int elapsedInRound(int now) const { return now - millisStartConst - millisPenalty - millisStop; }
    bool hasRunOut(int now) const { return elapsed(now) > millisMaxDur; }
    /// True once in each run, when less than `millisAhead` remains.
    bool takeWarning(int now, int millisAhead);
};
