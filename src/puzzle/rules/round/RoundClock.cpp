/*
 * Sets and extends the time allowed for a round. A mode either adds each bonus to the allowance or
 * starts a fresh run with it.
 */
#include "puzzle/rules/round/RoundClock.h"

#include <cmath>

int RoundClock::toMillis(float seconds) {
    constexpr float kMillisPerSecond = 1000;
    return static_cast<int>(std::nearbyint(seconds * kMillisPerSecond));
}

void RoundClock::start(int now, const PuzzleLogic& logic, int wordsFound) {
    millisMaxDur = logic.millisInitialMax;
    // Replays the bonuses: 60000 at first, 5000 a word and 3 words give 75000, or just 5000 when
    // the clock resets.
    for (int i = 0; i < wordsFound && logic.millisBonusForWord > 0; ++i) {
        millisMaxDur = (logic.resetDuration ? 0 : millisMaxDur) + logic.millisBonusForWord;
    }
    // `millisPenalty` is left alone, as it may hold a resumed round's time.
    millisStart = millisStartConst = now;
    millisStop = 0;
    timerWarnPlayed = false;
}

void RoundClock::grantBonus(int now, const PuzzleLogic& logic) {
    if (logic.millisBonusForWord <= 0) return;
    if (!logic.resetDuration) {
        millisMaxDur += logic.millisBonusForWord;
        return;
    }
    // Earlier pauses belong to earlier runs: the new one starts at zero.
    millisStart = now - millisStop;
    millisPenalty = 0;
    millisMaxDur = logic.millisBonusForWord;
    timerWarnPlayed = false;
}

bool RoundClock::takeWarning(int now, int millisAhead) {
    // With 60000 allowed and 10000 ahead, the warning comes from 50001 on.
    if (timerWarnPlayed || elapsed(now) <= millisMaxDur - millisAhead) return false;
    timerWarnPlayed = true;
    return true;
}
