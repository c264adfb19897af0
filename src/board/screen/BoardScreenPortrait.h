// The board's screen held upright: header, word list, grid and hint bar, from top to bottom.
#pragma once

#include "board/BoardScreen.h"

class BoardScreenPortrait : public BoardScreen {
public:
    Ivec2 setBoardSize(const Puzzle& puzzle, Ivec2 boardSizeSuggested) override;
    void SetForcedBoardSize(const Puzzle& puzzle, Ivec2 boardSize) override;
    bool fitListRoom(float contentHeight, float pitch) override;
    void lengthenColumn() override;

private:
    /// Returns the room that is left for the grid. `squareBoard` gives the list what a square grid does not need.
    Vec2 layOut(const Puzzle& puzzle, bool squareBoard);
    void showBars(const Puzzle& puzzle);
    Node* showWordList(const Puzzle& puzzle);
    float minHeightOf(const Node& list, const Puzzle& puzzle) const;
    float remainingVerticalSpace() const;
    void reposition();
    void repositionAdventure();
    bool listInMatchHeader() const;
    void besideTheGrid(bool column, float boardShift);
    bool compactList(float contentHeight);
    bool growList(Node& list, float contentHeight, float pitch);

    Node& trConHeader = find("trConHeader");
    Node& trConMarathon = find("trConMarathon");
    Node& trConWordList = find("trConWordList");
    Node& trConBoard = find("trConBoard");
    Node& trConWordListLeft = find("trConWordListLeft");
    Node& trConLowerSpace = find("trConLowerSpace");
    Node& trConLowerHelp = find("trConLowerHelp");
    Node& trConLowerHelpEvent = find("trConLowerHelpEvent");
    Node& wordCount = trConLowerHelp.find("wordCountForhintSystem");
    const float minHeightMaraton = trConMarathon.size().y;
    const float minHeightWordList = trConWordList.size().y;
    const float minHeightStory = trConWordList.dataNumber("story-height");
    const float minHeightMultiplayer = trConMultiplayer.size().y;
    bool squareBoard_ = false;
    /// Room above the list, where a compact list and its grid stand in the middle.
    float centring_ = 0;
    /// How far the column beside the grid may run on below it, beside the hint.
    float columnReach_ = 0;
};
