#include "lobby/tiles/LockedModeFrame.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "lobby/newLobby.h"
#include "puzzle/PuzzleOption.h"

namespace tween = engine::tween;
using engine::Curve;

namespace {

constexpr float kLockedNameAlpha = 0.6f;

constexpr float kPauseSeconds = 1;
constexpr float kSwellScale = 1.2f;
constexpr float kSwellSeconds = 0.7f;
constexpr float kRise = 150;
constexpr float kRiseSeconds = 1.25f;
constexpr float kTileScale = 1.1f;
constexpr float kTileSwellSeconds = 1;
constexpr float kTileSettleSeconds = 0.5f;

}  // namespace

LockedModeFrame::LockedModeFrame(Node& tile, const PuzzleOption& option)
    : option_(option),
      categoryIcon(tile.find<Image>("categoryIcon")),
      categoryButtonObject(tile.find("categoryButtonObject")),
      categoryNameText(tile.find<Text>("txtName")) {}

bool LockedModeFrame::locks(const PuzzleOption& option) {
    return main().AbTest->isGroupG() && main().me->GetGameLevel() < static_cast<float>(option.unlockLevel);
}

void LockedModeFrame::CheckLockStatus() {
    if (isLocked && !IsLocked()) {
        start(AnimateUnlocking());
    } else {
        UpdateLockStatus();
    }
}

void LockedModeFrame::UpdateLockStatus() {
    isLocked = IsLocked();
    // An unlocking may have been cut short, or be undone by deleting the account.
    tween::kill(node());
    node().setAlpha(1);
    node().setScale(1);
    node().setPosition(restingPosition_);

    categoryIcon.setGrayscale(isLocked);
    levelText.setText(Ext::tr("NOS#Level {0}", option_.unlockLevel));
    categoryNameText.setAlpha(isLocked ? kLockedNameAlpha : 1);
    setActive(isLocked);
}

Routine LockedModeFrame::AnimateUnlocking() {
    // The lobby is switched off and on as it comes to the top, which starts this again.
    co_await engine::seconds(kPauseSeconds);
    isLocked = false;
    tween::scale(node(), kSwellScale, kSwellSeconds).ease(Curve::outCubic).onComplete(*this, [this] { floatAway(); });
    // A timed call, since the overlay may be hidden by then and the tile must get its colours back all the same.
    after(kRiseSeconds, [this] { celebrate(); });
}

void LockedModeFrame::floatAway() {
    tween::move(node(), restingPosition_ + Vec2{0, kRise}, kRiseSeconds);
    tween::fade(node(), 0, kRiseSeconds).ease(Curve::outCubic).onComplete(*this, [this] { setActive(false); });
}

void LockedModeFrame::celebrate() {
    tween::scale(categoryButtonObject, kTileScale, kTileSwellSeconds).ease(Curve::outCubic).onComplete(*this, [this] {
        categoryIcon.setGrayscale(false);
        tween::scale(categoryButtonObject, 1, kTileSettleSeconds);
    });
    categoryNameText.setAlpha(1);
}

void LockedModeFrame::AnimateLockedStatus() {
    hierarchy().newLobby->punchLevelBar();
}
