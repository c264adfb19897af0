// Base of the dialogs that end a single-player round: the cheer of a win, and the ways off the finished board.
#pragma once

#include <functional>

#include "core/dialogs/PopupBase.h"

class FatUser;
class Puzzle;

class ResultDialog : public PopupBase {
protected:
    /// Shows the dialog: with rays and stars after a win, with a quiet badge after a loss.
    void present(bool win);
    /// Pops the board and hides the dialog. The back key does this too.
    virtual void leave();
    /// Hides the dialog, then runs `action`.
    void hideThen(std::function<void()> action);
    /// Runs `action` while a circle wipe in the active mode's colour covers the screen.
    void underWipe(std::function<void()> action);
    /// The board's round again, on a new grid.
    void replay();
    /// Closes a circle wipe in the active mode's colour, then hides the dialog and runs `action`, which opens it.
    void coverThen(std::function<void()> action);

    static Color modeColor(const Puzzle& puzzle);
    static Color activeModeColor();

    void onUpdate() override;

private:
    Node& cheer = find("cheer");
    Image& badgeDisc = find<Image>("badgeDisc");
    Image& imgIcon = find<Image>("imgIcon");
    const Color winDiscColor_ = badgeDisc.color();
};
