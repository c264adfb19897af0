/*
 * Keeps a target and a shown number apart: an update sets both, and a routine then raises the
 * shown one by single steps until they meet.
 */
#include "daily/tab/TotalPlayerFakeCountAnimator.h"

#include "core/util/Ext.h"
#include "daily/rules/DailyRules.h"
#include "puzzle/rules/GlobalRandom.h"

void TotalPlayerFakeCountAnimator::UpdatePlayerCount(int totalPlayerCount, int playerRank, int dayIndex) {
    if (_totalPlayerCount >= totalPlayerCount) return;
    _totalPlayerCount = totalPlayerCount;
    dayIndex_ = dayIndex;
    _fakeCount = daily::firstShownPlayerCount(totalPlayerCount, _fakeCount, playerRank, dayIndex);
    if (!activeInHierarchy()) return text.setText(Ext::grouped(currentCount = _fakeCount));
    // Two routines at once would both raise the same number, so the old one goes first.
    creeping_.stop();
    creeping_ = start(creepUp());
}

// Hiding the tab stopped the count wherever it was.
void TotalPlayerFakeCountAnimator::onEnable() {
    if (_totalPlayerCount == 0) return;
    currentCount = _fakeCount;
    creeping_ = start(creepUp());
}

Routine TotalPlayerFakeCountAnimator::creepUp() {
    IncreaseNumberFast(_fakeCount);
    while (_fakeCount < _totalPlayerCount) {
        co_await engine::seconds(Conf::animTimeForTextAnimatorInSeconds);
        // An unlucky draw only costs another wait, which makes the steps irregular.
        if (GlobalRandom::unit() >= daily::playerCountRiseChance(dayIndex_)) continue;
        StartSmoothAnim(Ext::grouped(++_fakeCount));
        currentCount = _fakeCount;
    }
}
