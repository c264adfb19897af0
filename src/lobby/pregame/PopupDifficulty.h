// The choice of a difficulty for a word category or a story.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/PopupBase.h"
#include "puzzle/rules/PuzzleMode.h"

class PuzzleOption;
struct PuzzleSource;

class PopupDifficulty : public PopupBase {
public:
    PopupDifficulty();

    /// `fnPlay` runs once, half a second after the choice. Guard it with its owner's `Lifetime`.
    void load(const PuzzleOption& po, const PuzzleSource& subCat, const std::string& desc, const std::string& spr,
              std::function<void()> fnPlay);
    void setDifficulty(Difficulty difficulty, bool save);
    void play();

    // Closing the dialog takes back a choice that has not started its round yet.
    void pressedBackKey() override { stopRoutines(); }
    void pressedBackground() override { stopRoutines(); }

private:
    struct Slot {
        Button* btn;
        Difficulty mode;
    };

    /// The slot of that difficulty if it is offered, else the first that is.
    const Slot* offeredSlot(Difficulty difficulty) const;
    void showBestTime(Difficulty difficulty);
    Routine playAfterPause();
    void close();

    std::vector<Slot> slots;
    Text& txtBestScore = find<Text>("txtBestScore");
    Text& txtDesc = find<Text>("txtDesc");
    Image& imgDesc = find<Image>("imgDesc");
    Node& txtPrompt = find("txtPrompt");
    Color colorActive;
    std::function<void()> onPlay;
    // The way to the category's statistics, whose tree a cloud save may replace while the dialog is open.
    PuzzleMode mode_ = PuzzleMode::classic;
    std::string categoryType_;
    /// A difficulty has been chosen, so further presses do nothing.
    bool decided_ = false;
};
