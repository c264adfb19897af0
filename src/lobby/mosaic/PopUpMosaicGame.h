// The way into a mosaic level: spin the wheel for a word category, or go on to choose one.
#pragma once

#include "core/frames/FrameBase.h"
#include "puzzle/rules/content/PuzzleSource.h"

class SpinnerWheel;

class PopUpMosaicGame : public FrameBase {
public:
    PopUpMosaicGame();

    /// Set once a mosaic round has been finished.
    bool CanSpin = false;

    /// Fills the wheel, the first time and after a change of language. False when no category is eligible.
    bool prepare();
    void onAsFrameWillPush(bool byPop) override;

private:
    enum class SpinWheelState { Unspun = 0, Spinning, Spun };

    void ChangeState(SpinWheelState state);
    static std::vector<PuzzleSourcePtr> GetSubCategories();
    void Spin();
    void OnSpinComplete(const PuzzleSourcePtr& selectedSubcat);
    void Play();
    void ChooseSubCategory();
    void Close();
    void ShrinkButtons();
    void PopButtons();
    bool takesChoices() const { return isFrameTop() && currentState != SpinWheelState::Spinning; }

    Text& txtMode = find<Text>("txtMode");
    Text& levelText = find<Text>("levelText");
    Button& btnPlay = find<Button>("btnPlay");
    Button& btnClose = find<Button>("btnClose");
    Button& btnSpin = find<Button>("btnSpin");
    Button& btnChooseCategory = find<Button>("btnChooseCategory");
    SpinnerWheel& spinnerWheel;
    SpinWheelState currentState = SpinWheelState::Unspun;
    PuzzleSourcePtr lastSelectedSubcat;
};
