/*
 * Keeps the clock, the time bar, the counters and the bonus pill of the header in step with the
 * round. animateTimer takes the elapsed time and the limit, passes whole seconds to setTimer and
 * fills the bar. The bonus pill covers the clock by changing the alpha of its faces and not its
 * active flag, so timerVisibility still answers for the setting while the pill is up.
 */
#include "board/BoardHeader.h"

#include "engine/scene/Scene.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/Twe.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"

namespace {

constexpr int kMillisPerSecond = 1000;
// Must match the number of letter shares that syncFontSize indexes with this setting.
constexpr int kFontSizes = 3;
constexpr float kBonusScale = 1.1f;
constexpr float kTrackAlpha = 0.1f;

}  // namespace

BoardHeader::BoardHeader() {
    timerVisibility(Prefs::showBoardTimer());
    Prefs::onChangedShowBoardTimer.add(*this, [this](bool yes) { timerVisibility(yes); });
}

void BoardHeader::onCreate() {
    Ext::onClickAdd(btnFontSize, [] { fontSize(); });
}

void BoardHeader::onDisable() {
    // The clock's faces are transparent while the pill is up, so a header hidden in mid-count has
    // to give them back here.
    showBonus(false);
}

void BoardHeader::showBonus(bool yes) {
    imgBonus.setActive(yes);
    // The pill stands over the clock, whose time would peek out beside it.
    for (Node* face : {&imgClock.node(), &txtTimer.node()}) face->setAlpha(yes ? 0 : 1);
}

void BoardHeader::timerVisibility(bool yes) {
    // No real time matches -1, so the next setTimer writes its text whatever it was before.
    lastSeconds = -1;
    imgTimer.setActive(yes);
    // A phone has no room for both the clock and the category's name.
    find("bannerName").setActive(!yes || Util::isTablet());
}

void BoardHeader::coinVisibility(bool yes) {
    imgCoins.setActive(yes);
    if (yes) syncCoins();
}

void BoardHeader::setBoardWordProgress(int found, int total) {
    txtProgress.setText(Util::format("{0}/{1}", found, total));
}

void BoardHeader::syncCoins() {
    txtCoins.setText(Ext::grouped(main().me->numCoins()));
}

void BoardHeader::setProgressMode(bool yes) {
    trTimerTrack.setActive(yes);
    trTimerProgress.setFillAmount(0);
}

void BoardHeader::setTimer(int millis) {
    const int seconds = millis / kMillisPerSecond;
    // The text is rebuilt only when the whole second changes, though this may be called far more
    // often.
    if (std::exchange(lastSeconds, seconds) != seconds) txtTimer.setText(Util::fmtDurShort(seconds * kMillisPerSecond));
}

void BoardHeader::animateTimer(int millisTotal, int millisMax, bool isStopwatch) {
    const int remaining = std::max(0, millisMax - millisTotal);
    if (timerVisibility()) {
        setTimer(isStopwatch ? remaining : millisTotal);
        // The next second shows on time, however seldom a still screen is looked at.
        const int untilNext =
            isStopwatch ? remaining % kMillisPerSecond + 1 : kMillisPerSecond - millisTotal % kMillisPerSecond;
        // Counting down with 3200 left, the clock shows 3 and needs 201 ms to fall below 3000;
        // counting up from 3200 it needs 800. A countdown at zero has nothing more to show and
        // asks for no further look.
        if (!isStopwatch || remaining > 0) engine::scene().changesWithin(untilNext / 1000.0);
    }
    // Works even with the clock hidden. The bar fills with elapsed time: 15000 of 60000 gives
    // 0.25. A limit of 0 is skipped, as it would divide by zero.
    if (trTimerTrack.activeSelf() && millisMax > 0) {
        trTimerProgress.setFillAmount(1 - static_cast<float>(remaining) / static_cast<float>(millisMax));
    }
}

void BoardHeader::setBonus(int millis) {
    txtBonus.setText(Util::format("+{0:D2}", millis / kMillisPerSecond));
}

void BoardHeader::animateBonusSeconds(Board& /*board*/, int millis, float dur) {
    const auto step = [this, millis](float k) {
        imgBonus.setScale(kBonusScale * Twe::oelastic(k));
        setBonus(static_cast<int>(std::ceil(static_cast<float>(millis) * k)));
    };
    showBonus(true);
    // An earlier count would otherwise end first and hide the pill of this one.
    bonus_.stop();
    bonus_ = start(Util::coruLoop(
        step, [this] { showBonus(false); }, dur));
}

void BoardHeader::fontSize() {
    // Steps 0, 1, 2 and back to 0. The setting is stored first because syncFontSize reads it from
    // Prefs.
    Prefs::boardFontSize(static_cast<BoardFontSize>((static_cast<int>(Prefs::boardFontSize()) + 1) % kFontSizes));
    hierarchy().board->syncFontSize();
}

void BoardHeader::setColors(Color plate, Color ink, Color progress, Color timeBar) {
    for (Button* button : {&btnMenu, &btnFontSize}) {
        button->image().setColor(plate);
        button->find<Image>("icon").setColor(ink);
    }
    txtProgress.setColor(progress);
    trTimerTrack.require<Image>().setColor(ink.withAlpha(kTrackAlpha));
    trTimerProgress.setColor(timeBar);
}
