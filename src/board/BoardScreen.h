// The screen of the board: it shares the safe area out between the header, the word list, the grid and the hint bar.
#pragma once

#include <vector>

#include "board/BoardCells.h"
#include "board/BoardHeader.h"
#include "core/MonoBehave.h"
#include "core/values/Ivec2.h"

namespace engine {
class ScrollView;
}

class BoardMultiplayer;
class Puzzle;

class BoardScreen : public MonoBehave {
public:
    BoardCells& cells = attach<BoardCells>("cells", node());
    BoardHeader& header = attach<BoardHeader>("header");
    /// The match header of this round; null outside a match.
    BoardMultiplayer* multiplayer = nullptr;

    /// The word list's view in this round, null for one word at a time, and the room that it has.
    engine::ScrollView* scroll = nullptr;
    Vec2 maxScrollSize;

    engine::ScrollView& scrollWordsAny;
    engine::ScrollView& scrollWordsStory;
    engine::ScrollView& scrollWordListLeft;
    Node& scrollWordsAdventure = find("scrollWordsAdventure");
    Node& remoteWordList = find("remoteWordList");
    Text& txtStoryTitle = find<Text>("txtStoryTitle");
    Text& txtStoryContent = find<Text>("txtStoryContent");
    Text& txtMarathonLine = find<Text>("txtMarathonLine");
    Text& txtAdventureCap = find<Text>("txtAdventureCap");
    /// The ground, and the picture that a story lays over it.
    Image& imgTheme = find<Image>("imgTheme");
    Image& imgPortrait = find<Image>("imgPortrait");

    void setMultiplayer(bool yes);
    /// Shows the time bar in the modes that count down.
    void setProgressTab(const Puzzle& puzzle);
    /// Lays the screen out for a round and returns the columns and rows to generate. A round that has its grid
    /// already keeps it.
    virtual Ivec2 setBoardSize(const Puzzle& puzzle, Ivec2 boardSizeSuggested) = 0;
    /// The same for the ready-made board of the first round.
    virtual void SetForcedBoardSize(const Puzzle& puzzle, Ivec2 boardSize) = 0;
    /// Beside a grid of fixed size, the list's room follows its words: a list whose words take less than its room
    /// gives the rest back, and list and grid stand together in the middle; a longer one takes whole lines of `pitch`
    /// from the grid, as long as its cells stay as large as a phone's screen has them. True when the list's room
    /// changed.
    virtual bool fitListRoom(float /*contentHeight*/, float /*pitch*/) { return false; }

    /// The column beside the grid, which ends with it, runs on down beside the hint, for a list that it cannot show
    /// whole.
    virtual void lengthenColumn() {}

    /// A list longer than its view scrolls, and shows whole lines all the same: the view of this round's list takes
    /// as many lines of `pitch` as fit its room, centred in it, so that none is cut through its letters.
    void showWholeLines(float pitch, float contentHeight);

    /// `card` and `ink` are those of the panels that word lists lie on.
    void setColors(Color card, Color ink);
    /// Reveal: takes away the list and the letters, and shows the whole picture.
    void uncoverPicture();

protected:
    struct Insets {
        Handle<Node> view;
        float bottom = 0;
        float top = 0;
    };

    BoardScreen();
    void onUpdate() override;
    /// Gives this round's list view the insets of its template again, which an earlier round's whole lines took in,
    /// and measures its room.
    Insets& restoreListView();

    void showBanner(const Puzzle* puzzle);
    void showBackdrop(bool reveal);

    Node& trConMultiplayer = find("trConMultiplayer");

private:
    Image& scroolBar = find<Image>("scroolBar");
    /// The insets that the templates give the list views, before a round takes whole lines of them.
    std::vector<Insets> listInsets_;
    Node& imgEventBackground = find("imgEventBackground");
    Node& imgEventBackgroundCells = find("imgEventBackgroundCells");
    Node& imgWordListBackground = find("imgWordListBackground");
};
