/*
 * Leads the player through three states: a wheel not yet spun, one that is turning and one that
 * has landed. prepare fills the wheel, Spin starts it, OnSpinComplete stores the category it stops
 * on, and Play enters the level with it. ChangeState adjusts the buttons for each state, and
 * takesChoices makes the handlers ignore taps during a spin or beneath another frame.
 */
#include "lobby/mosaic/PopUpMosaicGame.h"

#include "core/Hierarchy.h"
#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "lobby/mosaic/SpinnerWheel.h"
#include "lobby/mosaic/SubCatScreenMosaic.h"
#include "lobby/newLobby.h"
#include "lobby/rules/CategoryList.h"
#include "puzzle/PuzzleOption.h"
#include "services/Analytics.h"

namespace tween = engine::tween;

namespace {

constexpr float kButtonSeconds = 0.4f;

}  // namespace

PopUpMosaicGame::PopUpMosaicGame() : spinnerWheel(attach<SpinnerWheel>("spinnerWheel")) {
    Ext::onClickAdd(btnPlay, [this] { Play(); });
    Ext::onClickAdd(btnSpin, [this] { Spin(); });
    Ext::onClickAdd(btnChooseCategory, [this] { ChooseSubCategory(); });
    Ext::onClickAdd(btnClose, [this] { Close(); });
    Analytics::MosaicWheel("_first_open_for_current_session");
}

bool PopUpMosaicGame::prepare() {
    // While the language is unchanged the wheel keeps its order and its last result between
    // openings.
    if (!dirtyLanguage) return true;
    std::vector<PuzzleSourcePtr> categories = GetSubCategories();
    if (categories.empty()) return false;
    // Cleared only once categories have been found, so a call that returned false is tried again
    // in full next time.
    dirtyLanguage = false;
    spinnerWheel.Init(std::move(categories));
    ChangeState(SpinWheelState::Unspun);
    return true;
}

std::vector<PuzzleSourcePtr> PopUpMosaicGame::GetSubCategories() {
    std::vector<PuzzleSourcePtr> categories = hierarchy().newLobby->mosaicCategories();
    // A wheel with fewer slots than categories shows just the first ones, so the shuffle also
    // decides which of them take part.
    CategoryList::ShuffleList(categories);
    return categories;
}

void PopUpMosaicGame::onAsFrameWillPush(bool /*byPop*/) {
    Analytics::MosaicWheel("_page_opened");
    txtMode.setText(hierarchy().newLobby->activeCategory()->trNameCapital());
    // Levels are shown one higher than levelOf returns them: 0 reads as Map Level 1.
    levelText.setText(Ext::tr("NOS#Map Level {0}", newLobby::levelOf(PuzzleMode::mosaic) + 1));
}

void PopUpMosaicGame::ChangeState(SpinWheelState state) {
    currentState = state;
    const bool canLeave = state != SpinWheelState::Spinning;
    btnClose.setInteractable(canLeave);
    // The back key is locked together with the close button, so the frame cannot be left halfway
    // through a spin.
    hideByBackKey = canLeave;
    switch (state) {
        case SpinWheelState::Unspun:
            // The old choice belongs to the previous list, so it goes, and the play button with
            // it.
            lastSelectedSubcat = nullptr;
            btnPlay.setActive(false);
            break;
        case SpinWheelState::Spinning:
            Analytics::MosaicWheel("_spin_started");
            ShrinkButtons();
            break;
        case SpinWheelState::Spun:
            // Reads the selected category, so OnSpinComplete has to store it before it changes the
            // state.
            Analytics::MosaicWheel("_spin_completed" + lastSelectedSubcat->type);
            PopButtons();
            break;
    }
}

void PopUpMosaicGame::ShrinkButtons() {
    for (Button* button : {&btnSpin, &btnPlay, &btnChooseCategory}) {
        // A new spin can begin while the buttons are still popping up from the last one, and that
        // tween would work against this one.
        tween::kill(button->node());
        button->node().setScale(1);
        tween::scale(button->node(), 0, kButtonSeconds).onComplete(*button, [button] { button->setActive(false); });
    }
}

void PopUpMosaicGame::PopButtons() {
    for (Button* button : {&btnSpin, &btnPlay, &btnChooseCategory}) {
        // Brings back the play button as well, which stays hidden until a first spin has landed.
        button->setActive(true);
        button->node().setScale(0);
        tween::scale(button->node(), 1, kButtonSeconds).ease(engine::Curve::outBack);
    }
}

void PopUpMosaicGame::Spin() {
    if (!takesChoices()) return;
    ChangeState(SpinWheelState::Spinning);
    spinnerWheel.Spin([this](const PuzzleSourcePtr& selected) { OnSpinComplete(selected); });
}

void PopUpMosaicGame::OnSpinComplete(const PuzzleSourcePtr& selectedSubcat) {
    lastSelectedSubcat = selectedSubcat;
    hierarchy().newLobby->_mosaicModeSubCat = selectedSubcat;
    ChangeState(SpinWheelState::Spun);
}

void PopUpMosaicGame::Play() {
    if (!takesChoices() || !lastSelectedSubcat) return;
    Analytics::MosaicWheel("play_button_clicked_" + lastSelectedSubcat->type);
    // Written again although the landing already stored it, because the category screen may have
    // put another choice there since.
    hierarchy().newLobby->_mosaicModeSubCat = lastSelectedSubcat;
    hierarchy().newLobby->toProgressGames();
}

void PopUpMosaicGame::ChooseSubCategory() {
    if (takesChoices()) hierarchy().subCatScreenMosaic().asFramePushWithUpAnim();
}

void PopUpMosaicGame::Close() {
    if (!takesChoices()) return;
    Analytics::MosaicWheel("page_closed");
    asFramePop();
}
