// The frame on which a round is played: the letter grid, the word list, the finger's selection, hints and the way from
// the last word to the result. Its bodies are spread by topic over the sub-folders.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardCell.h"
#include "board/BoardWord.h"
#include "board/lines/LineAccum.h"
#include "board/selection/CharAccum.h"
#include "core/frames/FrameBase.h"
#include "core/values/MinMax2.h"
#include "engine/scene/Pointer.h"
#include "puzzle/RoundView.h"
#include "puzzle/rules/PuzzleGen.h"

class BoardMenu;
class BoardScreen;
class Puzzle;
struct PuzzleSourceStory;
struct PuzzleTheme;

class Board : public FrameBase, public engine::PressHandler, public engine::DragHandler, public RoundView {
public:
    using Cell = BoardCell;
    using Word = BoardWord;
    using CharAccum = ::CharAccum;
    using LineAccum = ::LineAccum;

    Board();

    /// Set by whoever starts a round, before the push.
    std::shared_ptr<Puzzle> puzzle;
    BoardScreen& bs;
    BoardMenu& menu;
    Button& btnHint = find<Button>("btnHint");
    Button& btnHintEvent = find<Button>("btnHintEvent");

    /// In the order of the word list. Their items are the solutions of the round's own grid.
    std::vector<Word> words;
    /// Columns and rows. Cell (0, 0) is at the bottom left.
    Ivec2 cellDims;
    Vec2 ssCell;
    MinMax2 ssBoard;

    /// The selection and found words; line hints and mosaic path hints; free-draw path hints.
    LineAccum lineAccum;
    LineAccum lineAccumForhint;
    LineAccum lineAccumFreeDraw;

    /// The word that a one-word round asks for, else -1.
    int idxWordMarathon = -1;
    /// That word can still take a hint.
    bool hintForMarathonNext = false;
    /// The round's clock runs.
    bool shouldUpdate = false;
    bool nightModeOn = false;

    // The round's life (Board.cpp, round/).
    void onAsFramePush(bool byPop) override;
    void onAsFrameWillPop() override;
    /// Builds the words, their list and the cells. `cache` is the round's own grid: hints are counted in it.
    void resetPuzzleState(std::shared_ptr<PuzzleGen::Cache> cache);
    /// Clears all three line pools and whatever the last round left running.
    void resetRoundState();
    void stopDelayedCalls();
    /// Plays the effects of a win or a loss (none for a match that does not count), shows a level reached, then opens
    /// the result dialog.
    void endOfRound(const RoundEnd& end, float delay);
    /// The grid on show is that of `puzzle`.
    bool showsRound() const;
    /// The round is over and its result is still to come.
    bool isEnding() const { return ending_; }
    bool checkStopTime() const;
    void pauseStart();
    void calculatePauseTime();

    // The round's view (round/BoardRoundView.cpp).
    Ivec2 sizeBoard(const Puzzle& round, Ivec2 dims, bool forced) override;
    void showGrid(std::shared_ptr<PuzzleGen::Cache> cache) override;
    void stopRound() override { stopDelayedCalls(); }
    int wordCount() const override { return static_cast<int>(words.size()); }
    PuzzleGen::Item& wordItem(int wordIndex) const override { return *wordAt(wordIndex).item; }
    std::optional<int> wordIndexOf(int indexBeforeShuffle) const override;
    bool wordShowsFound(int wordIndex, bool wrongPaths) const override;
    /// The round has the word, whoever found it. The board keeps no answer of its own.
    bool isFound(const Word& word) const;
    std::optional<int> hintableSingleWord() const override;
    void showTimer(bool yes) override;
    void showProgressLabel(bool yes) override;
    void showCoins(bool yes) override;
    void coinsChanged() override;
    void showProgress(const RoundProgress& progress) override;
    void showClock(int millisElapsed, int millisMax, bool isStopwatch) override;
    int clockWarningMillis() const override;
    void clockWarning() override;
    void clockStarted() override;
    void runRound(bool yes) override { shouldUpdate = yes; }
    void offerHint(bool enabled, int cost, std::function<void()> use) override;
    void hintCostChanged(int cost) override;
    void showSavedFind(int wordIndex, const std::vector<Ivec2>& points) override { markLines(wordIndex, points); }
    void savedFindsShown() override;
    void showOpponentFind(int wordIndex, const RoundMove& move) override;
    void showLetterHint(int wordIndex, int at) override { showHintForWord(wordAt(wordIndex), at); }
    void showLineHint(int wordIndex) override { hintforLine(wordIndex); }
    void showMosaicHint(int wordIndex) override { hintforMosaicLine(wordIndex); }
    void showEnd(const RoundEnd& end, float delay) override;

    /// The line colour of the next find: the side's own in a match, else each call moves the palette on.
    Color moveColor(bool local = true) const;

    // Cells (BoardGrid.cpp).
    Vec2 cellIndexToScreenPoint(Ivec2 index) const;
    /// The nearest cell for a point on or beyond the border.
    Ivec2 screenPointToCellIndex(Vec2 point) const;
    bool isIndexOnBoard(Ivec2 index) const { return index >= Ivec2::zero && index < cellDims; }
    Cell& getCell(Ivec2 index);
    void highlight(Ivec2 index, Cell::State cmd);
    void syncFontSize();
    void FillFirstLettersIndexes();
    void HighlightFirstLetterOfMosaicLetters();
    void nightMode(bool on);

    // Selection (selection/).
    /// A press on the grid would start a selection, unless something lies over the board.
    bool acceptsTouches() const;
    /// The word would count if it were traced now.
    bool isAvailable(int wordIndex) const;
    void onPointerDown(const engine::PointerEvent& event) override { dragBeg(event.position); }
    void onDrag(const engine::PointerEvent& event) override { dragMov(event.position); }
    void onPointerUp(const engine::PointerEvent& event) override { dragEnd(event.position); }
    /// Drops the selection under the finger.
    void cancelSelection();
    /// Marks a word of a resumed round.
    void markLines(int wordIndex, const std::vector<Ivec2>& points);
    /// Marks a word that the opponent found, below the selection in progress.
    void markOutOfOrder(int wordIndex, Ivec2 p0, Ivec2 p1);

    // The developer panel.
    void markWordFound(int wordIndex);
    void devOnlyAutocomplete(float delay = 0);
    void devOnlyToggleWords();

    // Hints (hints/). The round has raised the item's `numHints` before it calls these.
    void showHintForWord(Word& word, int at);
    void hintforLine(int wordIndex);
    void hintforMosaicLine(int wordIndex);

    // The tutorial's demonstrations: a finger traces a word, which then counts as found.
    bool tutDrawLineWithIndex(int wordIndex);
    /// These two trace the longest word and return its length.
    int tutDrawLineFreeDraw();
    int tutDrawLineMosaic() { return tutDrawLineFreeDraw(); }
    int randomWordIndex() const;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

private:
    /// What the result dialogs are told.
    struct Outcome {
        bool win = false;
        int millisElapsed = 0;
        int rewardCoins = 0;
        float dxp0 = 0;
        float dxp1 = 0;
    };

    PuzzleMode mode() const;
    PuzzleTheme& theme() const;
    bool bends() const;
    Word& wordAt(int wordIndex) { return words.at(static_cast<std::size_t>(wordIndex)); }
    const Word& wordAt(int wordIndex) const { return words.at(static_cast<std::size_t>(wordIndex)); }

    // round/
    float celebrate(float delay);
    /// Lets touches through again after `fwait` seconds.
    void corBlockClick(float fwait);
    void rippleLetters();
    void ShowEventImage();
    std::function<void()> levelUpBefore(std::function<void()> result);
    /// Draws what a find did once, whoever found it.
    void showMove(const RoundMove& move);
    void showResult(const Outcome& outcome);
    void showAdventureResult(const Outcome& outcome);
    void showLevelResult(const Outcome& outcome);
    void showPlainResult(const Outcome& outcome);
    void completeClassicTutorial();

    // BoardGrid.cpp, BoardNightMode.cpp
    void populateCells();
    void makeGridLines(int rows, int cols);
    void animateCell(Cell& cell);
    Color mosaicColor(int wordIndex) const;
    void syncNightModeCells();
    void syncLetterColors();

    // selection/
    void dragBeg(Vec2 point);
    void dragMov(Vec2 point);
    void dragEnd(Vec2 point);
    void beginSelection(Ivec2 cell, Color color);
    void pressMosaic(Ivec2 cell);
    bool matchesAtRelease() const;
    SelectionWalk pointFromPoints(Ivec2 anchor, Vec2 finger);
    void dragAdd(Vec2 point);
    void dragAccumRange(Ivec2 beg, Ivec2 end, Vec2 tip, bool matching);
    void dragEndCheckWord(Vec2 point);
    void onFailedDrag();
    int findWordIndex(const Trace& trace) const;
    bool isAskedFor(int wordIndex) const;
    void acceptSelection(int wordIndex, Ivec2 beg);
    void wordFoundLoop(int wordIndex, Ivec2 beg, Ivec2 end);
    void reportFind(int wordIndex, const std::vector<Ivec2>& points);
    void wordFoundSync(int wordIndex);
    void markCells(const Word& word);
    std::vector<Vec2> screenPoints(const std::vector<Ivec2>& indices) const;
    void uncoverCells(const Word& word);
    void WrongWordFoundForMosaicMode(int wordIndex, Ivec2 beg, Ivec2 end);
    void ResetFalseFoundWord(Word& word);
    void syncMosaicCells();

    // hints/
    void drawHint(Word& word, int letters);
    void drawLineForHint(Word& word, int letters);
    void corAnimateLine(Image3Slices& capsule);
    void drawLineForFreeDraw(Word& word, int letters);
    void animateFreeDrawLines(const Word& word);
    void drawLineForMosaic(int wordIndex);
    void drawStretch(LineAccum& pool, Word& word, int letters);
    void clearHintLines(Word& word);
    void focusHintedWordOnScrollRect(const Node& entry);
    Routine ShowHintWordWithFinger(int wordIndex);
    Routine corDrawLine(int wordIndex, float dur);
    void tutApply(int wordIndex);
    void moveFinger(Vec2 point);
    void stopFinger();

    // words/
    void makeWords(bool longestFirst);
    void fitClassic();
    void fitLeftColumn();
    /// Lays the column out where it shows the whole list, or, when `scrolls`, where it shows the most of it.
    bool fitLeftColumn(bool scrolls);
    bool fitLeftLines(float width, float height, std::size_t shownInColumn);
    /// The width of the card under the grid.
    float boardCardWidth() const;
    void fitChallange();
    void fitStory(const PuzzleSourceStory* story);
    void fitGeneric(const std::function<float(const Word&)>& size, float lineHeight,
                    const std::function<void(Word&, const MinMax2&)>& place);
    void fitGenericRemote(Node& panel);
    void makeEntries(Node& parent);
    static float calculateWordWidth(const Word& word);
    /// n letters of `wLetter`, `wLetterSpace` apart.
    static float calculateWordWidthFixedWith(const Word& word, float wLetter, float wLetterSpace);
    void pickMarathonWordIndex();
    void wordFoundUpdateText(Word& word);
    bool corNextWord(Word& word);
    std::string listText(const Word& word) const;
    void syncWordText(const Word& word);
    void syncStoryText();

    Node& blockClick = find("blockClick");
    std::shared_ptr<PuzzleGen::Cache> cache_;
    /// Row by row from the bottom; empty before the first round.
    std::vector<Cell> cells;
    CharAccum charAccum{*this};
    std::vector<Ivec2> firstLettersIndexes;
    /// A story round's text, without markup.
    std::optional<std::string> wallOfText;
    /// The list shows a dozen words at a time, and only those count.
    bool limitedList_ = false;
    Color cellClearColor;
    /// The text of a found word in the list beside the grid.
    Color colorLeftListWordFound;
    /// A word or a wrong mosaic path was accepted since the last press.
    bool wordFoundThisRound = false;
    int _incorrectDrawingcountForFingerHelp = 0;
    RoutineHandle _hintCorotine;
    RoutineHandle demonstration_;
    bool ending_ = false;
    bool clockStopped_ = false;
};
