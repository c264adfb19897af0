// What each mode's tutorial says and shows. Times are in seconds.
#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/tutorial/Tutorial.h"
#include "engine/ui/ScrollView.h"
#include "services/Analytics.h"

namespace {

constexpr float kHalfClear = 128.0f / 255;
constexpr Color kStraightColor = Color::rgb(0xF64457, kHalfClear);
constexpr Color kBendingColor = Color::rgb(0xB94CC3);
constexpr Color kMarathonColor = Color::rgb(0x07B560, kHalfClear);
constexpr Color kBlitzColor = Color::rgb(0x347CEE, kHalfClear);

constexpr float kSlowTyping = 0.01f;
/// The board's finger takes this long for a straight word, and for each step of a bending one.
constexpr float kStraightDemoDur = 1.5f;
constexpr float kBendingStepDur = 0.7f;

// The Zen lesson ends on this key as well as the bending ones, so a change here reaches both.
constexpr std::string_view kNowYouTry = "TUT-FREEDRAW#Now You Try!";

/// The view of the words to find, whichever the round has.
Node& wordList(BoardScreen& screen) {
    // Asked anew at each use, since the answer depends on whether the remote list is active at
    // that moment. Without a scroll view it is the remote list.
    return screen.scroll && !screen.remoteWordList.activeSelf() ? screen.scroll->node() : screen.remoteWordList;
}

}  // namespace

Routine Tutorial::ClassicTutorial() {
    Analytics::TutorialStart();
    // Awaited, so the second event goes out only once the whole lesson has run.
    co_await ZenModeTutorial();
    Analytics::TutorialHintShowed();
}

Routine Tutorial::ZenModeTutorial() {
    return straightLesson({.key = "TUT-CLASSIC#Dialog1", .icon = "s_show"},
                          {.key = kNowYouTry, .icon = "s_scrolldown", .place = Place::bottom});
}

Routine Tutorial::StoryTutorial() {
    return straightLesson(
        {.key = "TUT-STORY#Find the highlighted words in the texts! ", .icon = "s_show"},
        {.key = "TUT-STORY#Scroll down and enjoy the story!", .icon = "s_scrolldown", .place = Place::bottom});
}

// Both lines are taken by value because the routine outlives the call that made it: references to
// the callers' temporaries would dangle after the first wait.
Routine Tutorial::straightLesson(Line first, Line second) {
    voice_ = {.backgroundColor = kStraightColor};
    co_await wait(0.5f);
    HighlightObject(wordList(board().bs));
    co_await say(first);
    co_await demonstrateWord(0, kStraightDemoDur);
    co_await say(second);
}

Routine Tutorial::demonstrateWord(int wordIndex, float duration) {
    Node& grid = board().bs.cells.node();
    HighlightObject(grid);
    board().tutDrawLineWithIndex(wordIndex);
    // The drawing is started without being awaited and isn't told `duration`, so this wait alone
    // keeps the grid highlighted while the finger moves.
    co_await wait(duration);
    DeleteCurrentCanvas(grid);
}

Routine Tutorial::FreedrawTutorial() {
    return bendingLesson("TUT-FREEDRAW#Swipe your finger in any direction!", &Board::tutDrawLineFreeDraw);
}

Routine Tutorial::MosaicTutorial() {
    return bendingLesson("TUT-MOSAIC#Dialog1", &Board::tutDrawLineMosaic);
}

// `key` is only a view and is read after the first wait, so it must point at text that lasts, as
// the callers' literals do. `demonstrate` starts the finger and returns a letter count, from which
// the length of the wait is worked out.
Routine Tutorial::bendingLesson(std::string_view key, int (Board::*demonstrate)()) {
    voice_ = {.backgroundColor = kBendingColor};
    co_await wait(0.5f);
    popIn({.key = key, .icon = "f_anydirection", .place = Place::top});
    co_await wait(0.4f);
    co_await type();
    co_await popOutAfter(2);

    Node& grid = board().bs.cells.node();
    HighlightObject(grid);
    HighlightObject(wordList(board().bs));
    const int letters = (board().*demonstrate)();
    // One step more than there are letters: five letters wait 6 * 0.7 = 4.2 seconds.
    co_await wait(static_cast<float>(letters + 1) * kBendingStepDur);
    DeleteCurrentCanvas(grid);

    // Set only now, so the first sentence is typed at the voice's default pace. The background
    // colour stays as it was.
    voice_.slowness = kSlowTyping;
    co_await say({.key = kNowYouTry, .icon = "f_hurry", .pause = 2, .loud = true});
}

Routine Tutorial::MarathonTutorial() {
    voice_ = {.backgroundColor = kMarathonColor};
    Node& clock = board().bs.header.imgTimer.node();
    Node& askedWord = board().bs.txtMarathonLine.node();
    co_await wait(1);
    co_await sayAbout({"TUT-MARATHON#You have 35 seconds to the find words!", "m_clock", Place::top, 1.8f}, &clock,
                      &clock);

    // Stays highlighted through both the sentence and the demonstration, which ends only the
    // grid's highlight.
    HighlightObject(askedWord);
    co_await say({"TUT-MARATHON#You have to find Which word showing on board!", "m_showing", Place::bottom, 1.8f});
    // The index is read at this point, and the round must have picked its word by then: -1 stands
    // for none.
    co_await demonstrateWord(board().idxWordMarathon, kStraightDemoDur);
    DeleteCurrentCanvas(askedWord);

    co_await sayAbout({"TUT-MARATHON#For everyword you find,Your timer set up to 35 second!", "m_clock", Place::top},
                      &clock, &clock);
    co_await say({.key = "TUT-MARATHON#Now you Try! Hurry!", .icon = "m_hurry"});
}

Routine Tutorial::BlitzTutorial() {
    voice_ = {.backgroundColor = kBlitzColor, .slowness = kSlowTyping, .popOutDur = 0.3f};
    BoardHeader& header = board().bs.header;
    Node& clock = header.imgTimer.node();
    Node& grid = board().bs.cells.node();
    co_await wait(1);
    co_await sayAbout({"TUT-BLITZ#You have 60 seconds to the find words!", "b_clock", Place::top, 2}, &clock,
                      &header.imgClock.node());

    // The steps of demonstrateWord are written out here because the grid has to stay highlighted
    // until the bonus has been shown.
    HighlightObject(grid);
    co_await wait(0.5f);
    board().tutDrawLineWithIndex(board().randomWordIndex());
    // The clock swells just as the find adds its seconds, and the sentence that tells of them comes once their count
    // has come to its end.
    co_await wait(kStraightDemoDur);
    HighlightObject(clock);
    HighlightObject(header.find("imgBonus"));
    swell(clock, 2);
    // Neither swell is awaited. Each gets half of the pop, so the two waits together last exactly
    // kBonusPopSeconds.
    co_await wait(BoardHeader::kBonusPopSeconds / 2);
    swell(clock, 1);
    co_await wait(BoardHeader::kBonusPopSeconds / 2);
    DeleteCurrentCanvas(grid);

    co_await say({"TUT-BLITZ#For everyword you find, get +10 seconds bonus!", "b_tensec", Place::top, 2});
    // The clock is held until the sentence about the bonus is over, while the grid was let go
    // before it.
    DeleteCurrentCanvas(clock);
    co_await say({.key = "TUT-BLITZ#Now you try! Hurry!", .icon = "b_hurry", .pause = 2});
}
