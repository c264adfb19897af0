/*
 * Plays rounds on hand-made grids to check what stands around the letters: the hint button with
 * its price, the word list on phones and tablets, the story text and the night colours. Grids are
 * given with the top row first, while cell coordinates count y from the bottom. Layout is judged
 * by comparing the canvas rectangles of list entries, buttons and the grid's card. A device class
 * is set in the options before a launch, so each change of device launches again. The last tests
 * call the wordLayout functions with plain numbers and need no board.
 */
#include <map>
#include <set>

#include "board/BoardTest.h"
#include "board/words/WordLayout.h"
#include "board/words/WordListWord.h"
#include "board/words/WordListWordByLetter.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "puzzle/I18n.h"

namespace {

using enum PuzzleMode;
using HintTest = BoardTest;

// Builds grids in which word i of the list fills row y = i from x = 0, so that a test can trace a
// word by its place in the list.
class WordListTest : public BoardTest {
protected:
    /// A row for each word, the first at the bottom.
    static Puzzle& playRows(PuzzleMode mode, const Words& words) {
        // No word may have more letters than this: the filler's length is the difference cast to
        // an unsigned size, and a negative one would become huge.
        constexpr int kColumns = 22;
        Words rows;
        std::vector<PuzzleGen::Item> items;
        for (const std::string& word : words) {
            const int y = static_cast<int>(rows.size());
            // The end at x = 1 is provisional. The item is made first so that it can tell its
            // length in letters, as the size of a UTF-8 string counts two bytes for each Cyrillic
            // one. The end then moves to length - 1, which is x = 5 for the six letters of WORDAK.
            items.emplace_back(word, 0, y, 1, y);
            const int length = items.back().length();
            items.back().points.back().x = length - 1;
            // Rows go in at the front because the grid is given from the top, so the first word
            // ends up in the last row, which is y = 0.
            rows.insert(rows.begin(), word + std::string(static_cast<std::size_t>(kColumns - length), 'X'));
        }
        return rounds::play(mode, rows, items);
    }

    /// `stem` followed by two letters that tell the words apart.
    static Words numbered(const std::string& stem, int count) {
        // The first letter counts tens from A and the second counts units from K to T, so number
        // 13 of WORD is WORDBN. The tens stay within A to Z up to a count of 260.
        Words words;
        for (int i = 0; i < count; ++i) {
            words.push_back(stem + static_cast<char>('A' + i / 10) + static_cast<char>('K' + i % 10));
        }
        return words;
    }

    // Tells whether the entry is switched on, not whether it is scrolled into view; an entry below
    // the visible part still counts as listed.
    static bool listed(std::size_t word) { return board().words[word].listed->activeInHierarchy(); }
};

TEST_F(HintTest, EachHintLineGoesWithItsOwnWord) {
    for (const PuzzleMode mode : {classic, challange, freeDraw, mosaic}) {
        SCOPED_TRACE(nameOf(mode));
        rounds::play(
            mode, {"OWLX", "CATX", "DOGX"},
            {{"CAT", {{0, 1}, {1, 1}, {2, 1}}}, {"DOG", {{0, 0}, {1, 0}, {2, 0}}}, {"OWL", {{0, 2}, {1, 2}, {2, 2}}}});
        // Free draw keeps its hint lines in a layer of its own. Hints are tapped until DOG, word
        // 1, has one, however many go to other words first.
        const Node& layer = mode == freeDraw ? view().trLinesForHint2 : view().trLinesForHint;
        while (board().words[1].item->numHints == 0) tap("btnHint");

        // Finding CAT must take away the lines of its own hints and leave DOG's, whose capsule
        // covers DOG's first letter at (0, 0).
        trace({{0, 1}, {1, 1}, {2, 1}});
        ASSERT_EQ(capsulesOn(layer), 1);
        // The assertion above guards this double dereference: with no active child, the search
        // would return the end of the list.
        const Node& left = **std::ranges::find(layer.children(), true, &Node::activeSelf);
        EXPECT_TRUE(left.canvasRect().contains(board().cellIndexToScreenPoint({0, 0})));
        trace({{0, 0}, {1, 0}, {2, 0}});
        EXPECT_EQ(capsulesOn(layer), 0);
    }
}

TEST_F(HintTest, ALetterHintShowsInTheEntryAndNeedsItsPrice) {
    // Two taps on hints of 50 coins each: a coin short of both buys one, and exactly enough buys both.
    for (const auto& [coins, shown, left] : {std::tuple{99U, ">C</color>AT", "49"}, {100U, ">CA</color>T", "0"}}) {
        SCOPED_TRACE(coins);
        rounds::play(classic, {"CAT", "DOG"}, {{"CAT", 0, 1, 2, 1}, {"DOG", 0, 0, 2, 0}});
        MonoBehave::main().me->numCoins(coins);
        tap("btnHint");
        tap("btnHint");
        // The entry is rich text in which the hinted letters come before the closing colour tag,
        // one letter for each hint paid for.
        EXPECT_THAT(board().words[0].listed->txt.text(), testing::HasSubstr(shown));
        EXPECT_EQ(textOf("txtCoins"), left);
    }
}

// Covers both sides of the price of 50. At 49 the button is faded, and a tap changes neither the
// coins nor the hints; at exactly 50 it is fully opaque and the purchase leaves 0.
TEST_F(HintTest, AHintTooDearForTheBalanceLooksItAndSaysWhyWhenTapped) {
    rounds::play(classic, {"CAT", "DOG"}, {{"CAT", 0, 1, 2, 1}, {"DOG", 0, 0, 2, 0}});
    MonoBehave::main().me->numCoins(49);
    // The button is looked at a moment after the balance changes, not within the same frame.
    wait(0.1);
    const Node& button = board().bs.find("trConLowerHelp").find("pulse");
    EXPECT_LT(button.alpha(), 1);
    tap("btnHint");
    EXPECT_EQ(textOf("btnHint/txtHint"), "Not enough coins");
    EXPECT_EQ(MonoBehave::main().me->numCoins(), 49U);
    EXPECT_EQ(board().words[0].item->numHints + board().words[1].item->numHints, 0);
    // The reason replaces the label for a while only; two seconds later the usual word must be
    // back.
    wait(2);
    EXPECT_EQ(textOf("btnHint/txtHint"), "Hint");

    MonoBehave::main().me->numCoins(50);
    wait(0.1);
    EXPECT_EQ(button.alpha(), 1);
    tap("btnHint");
    EXPECT_EQ(MonoBehave::main().me->numCoins(), 0U);
}

TEST_F(HintTest, EveryLanguageSaysWhyInAHintButtonThatKeepsToTheScreenAndClearOfTheCount) {
    // The button says so only when tapped, which no walk through the screens does; it grows with its words.
    for (const LangSpec& spec : I18n::langSpecs()) {
        SCOPED_TRACE(spec.code);
        MonoBehave::main().setLanguage(spec.code, false);
        rounds::play(classic, {"CAT", "DOG"}, {{"CAT", 0, 1, 2, 1}, {"DOG", 0, 0, 2, 0}});
        MonoBehave::main().me->numCoins(49);
        tap("btnHint");
        const std::optional<drive::SeenNode> label = see("btnHint/txtHint");
        // Stops here when the label is not seen, as the optional is dereferenced in the checks
        // that follow.
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, Ext::tr("NOS#HINT-TOO-FEW-COINS"));
        EXPECT_FALSE(label->cut || label->overflow);
        // Text can be made to fit by shrinking it, which the check for cut or overflowing text
        // would let pass, so the fitted size has a floor of 30.
        EXPECT_GE(label->node->require<engine::Text>().fittedSize(), 30);
        const std::optional<drive::SeenNode> button = see("btnHint");
        const std::optional<drive::SeenNode> count = see("txtWordCount");
        ASSERT_TRUE(button && count);
        EXPECT_TRUE(button->rect.intersection(count->rect).empty()) << "the button lies over the round's count";
    }
}

// Words 0 to 11 are on show, while WOR (12) and LAST (13) wait their turn. Tracing a waiting word
// finds nothing, and each find lets the next waiting word into the list.
TEST_F(WordListTest, ALimitedListShowsTwelveWordsAndAcceptsOnlyThose) {
    switches().checkRemoteNewList = true;
    Words words = numbered("WORD", 12);
    words.insert(words.end(), {"WOR", "LAST"});
    Puzzle& puzzle = playRows(classic, words);
    EXPECT_FALSE(listed(12));
    trace({{0, 13}, {3, 13}});
    EXPECT_EQ(found(), Words{});

    // Each of these runs on past the hidden WOR. The third has no successor left.
    for (const int y : {0, 1, 2}) trace({{0, y}, {2, y}, {5, y}});
    // Each drag spells WOR at x = 2 before it reaches x = 5. If the hidden word counted there, the
    // drag would end with WOR instead of the whole word.
    EXPECT_EQ(found(), Words(words.begin(), words.begin() + 3));
    wait(1.5);
    // Words 0 and 1 have given way to 12 and 13. Word 2 was found as well, but nothing is left to
    // replace it, so its entry stays.
    EXPECT_THAT((std::vector{listed(0), listed(1), listed(2), listed(12), listed(13)}),
                testing::ElementsAre(false, false, true, true, true));
    // LAST must appear in the column that the second word left, not at the end of the list.
    EXPECT_NEAR(board().words[13].listed->node().position().x, board().words[1].listed->node().position().x, 0.1);
    EXPECT_EQ(puzzle.state.numWordListed, 14);
}

TEST_F(WordListTest, ALimitedListIsResumedWithTheSameWordsOnShow) {
    switches().checkRemoteNewList = true;
    playRows(classic, numbered("WORD", 15));
    // Row 12 can be found only because its word came into the list after the first find, so the
    // wait between the two drags is needed.
    for (const int y : {0, 12}) {
        trace({{0, y}, {5, y}});
        wait(1.5);
    }
    // Reads the round back from its saved text and has the board set itself up for it, without a
    // new launch. Words 0 and 12 are found, 13 came in for 12, and 14 still waits, so a list
    // rebuilt from the first twelve words would fail.
    board().puzzle = Puzzle::resume(rounds::option(classic).datPersistent().value(), rounds::option(classic));
    board().onAsFramePush(false);
    wait(1.5);
    EXPECT_THAT((std::vector{listed(0), listed(12), listed(13), listed(14)}),
                testing::ElementsAre(false, false, true, false));
}

// The three lists strain the layout in different ways: many short words, many in Cyrillic, and a
// few of thirteen letters. None may overflow its entry or be shrunk below size 30.
TEST_F(WordListTest, LongListsAndLongWordsStayReadable) {
    for (const engine::DeviceClass device : {engine::DeviceClass::Phone, engine::DeviceClass::Tablet}) {
        options.platform.deviceClass = device;
        rounds::launch(*this);
        for (const Words& words : {numbered("WORD", 50), numbered("ЖУРАВЛ", 50), numbered("SCHMETTERLI", 9)}) {
            playRows(classic, words);
            wait(0.1);
            for (const Board::Word& word : board().words) {
                EXPECT_FALSE(word.listed->txt.overflows()) << word.upper();
                EXPECT_GE(word.listed->txt.fittedSize(), 30) << word.upper();
            }
            // Position 0 is the end of the list, where the centre of the last word must lie inside
            // the view.
            board().bs.scroll->setNormalizedPosition(0);
            EXPECT_TRUE(board().bs.scroll->node().canvasRect().contains(
                board().words.back().listed->node().canvasRect().center()));
        }
    }
}

// Beside a tablet's board, a list shows whole wherever its words fit the column, in one or two columns or side by
// side in lines; only a list that cannot fit scrolls. The board and the hint stand on one axis either way.
TEST_F(WordListTest, ATabletListShowsEveryWordWhereItFits) {
    options.platform.deviceClass = engine::DeviceClass::Tablet;
    rounds::launch(*this);
    // Allows one unit on each side, so that rounding in the layout does not fail the test.
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return outer.grown(1).contains(inner.min) && outer.grown(1).contains(inner.max);
    };
    struct Case {
        Words words;
        bool whole;
    };
    // Puts the ten-letter word in the middle, at index 15 of 31 for a count of 30, so that it has
    // short words both before and after it.
    const auto withLong = [&](const std::string& stem, int count) {
        Words words = numbered(stem, count);
        words.insert(words.begin() + count / 2, "HANDSCHUHE");
        return words;
    };
    const std::vector<Case> cases{
        {.words = numbered("SK", 21), .whole = true},          // one column
        {.words = numbered("EIS", 40), .whole = true},         // two columns
        {.words = numbered("ЖУК", 36), .whole = true},         // two columns, Cyrillic
        {.words = withLong("SK", 30), .whole = true},          // a long word: lines of two short ones
        {.words = withLong("ЖУ", 30), .whole = true},          // the same in Cyrillic
        {.words = numbered("HANDSCHUH", 30), .whole = false},  // one a line, too many
        {.words = numbered("WORD", 68), .whole = false},
    };
    for (const Case& test : cases) {
        playRows(classic, test.words);
        wait(0.1);
        const engine::ScrollView& scroll = *board().bs.scroll;
        const engine::Rect view = scroll.node().canvasRect();
        // A list is whole when its content is no higher than the window it scrolls in.
        const bool whole = scroll.content().size().y <= scroll.node().size().y;
        EXPECT_EQ(whole, test.whole) << test.words.size() << " " << test.words[0];
        for (const Board::Word& word : board().words) {
            EXPECT_FALSE(word.listed->txt.overflows()) << word.upper();
            const engine::Rect rect = word.listed->node().canvasRect();
            // In a whole list every entry must lie inside the view. In a scrolling one entries may
            // lie above or below it, so just their left and right edges are checked.
            EXPECT_TRUE(whole ? inside(view, rect) : rect.min.x >= view.min.x - 1 && rect.max.x <= view.max.x + 1)
                << word.upper();
        }
        const engine::Rect card = board().bs.cells.imgBoardCellsBackground.node().canvasRect();
        EXPECT_NEAR(board().bs.find("btnHint").canvasRect().center().x, card.center().x, 2);
        if (whole) EXPECT_NEAR(view.center().y, card.center().y, 2) << "a whole list stands beside the grid";
    }
}

// A list too long for the column runs on beside the hint, and short words share its lines, so that more of it is in
// view; the grid keeps its room whatever the list, so the rows of a grid that follows the screen stay as they were.
TEST_F(WordListTest, ATabletsLongListRunsBesideTheHintWithShortWordsSideBySide) {
    options.platform.deviceClass = engine::DeviceClass::Tablet;
    rounds::launch(*this);
    const auto overlaps = [](const engine::Rect& a, const engine::Rect& b) { return !a.intersection(b).empty(); };
    playRows(classic, numbered("SK", 3));
    // The room of the grid beside a list of three words is the measure; the long lists below must
    // leave it exactly as it is.
    const Vec2 gridRoom = view().node().size();
    struct Case {
        Words words;
        bool sideBySide;
    };
    for (const Case& test : {Case{numbered("EIS", 80), true}, Case{numbered("HANDSCHUH", 40), false}}) {
        playRows(classic, test.words);
        wait(0.1);
        EXPECT_EQ(view().node().size(), gridRoom);
        const engine::Rect list = board().bs.scroll->node().canvasRect();
        const engine::Rect card = view().imgBoardCellsBackground.node().canvasRect();
        // y grows upwards here, so the list must reach more than 100 units below the lower edge of
        // the grid's card.
        EXPECT_LT(list.min.y, card.min.y - 100) << "the column ends with the grid";
        // Gathers the rounded heights of the entries in view, one for each line. Ten words at five
        // heights mean shared lines, as 10 > 5; seven words at seven heights mean one word a line.
        std::set<float> lines;
        std::size_t inView = 0;
        for (const Board::Word& word : board().words) {
            const engine::Rect rect = word.listed->node().canvasRect();
            // This comes before the test for being in view, so entries scrolled out of sight must
            // keep clear of the hint and the count too.
            for (const char* beside : {"btnHint", "wordCountForhintSystem"}) {
                EXPECT_FALSE(overlaps(rect, board().bs.find(beside).canvasRect())) << word.upper() << " " << beside;
            }
            if (!list.contains(rect.center())) continue;
            ++inView;
            lines.insert(std::round(rect.center().y));
        }
        EXPECT_EQ(inView > lines.size(), test.sideBySide) << test.words[0];
    }
}

// Beside a grid of fixed size, a tablet's list shows at least as many lines as a phone's, taken from the grid while
// its cells stay as large as the phone has them; the phone's own layout stays as it was. The rows of letter boxes
// keep to the width of the board that the grid ends up with.
TEST_F(WordListTest, BesideAFixedGridATabletShowsAsMuchOfTheListAsAPhone) {
    // Each of the twelve rows holds two words with a Q between them: row 0 is AXYZQAQRS, with AXYZ
    // at x 0 to 3 and AQRS at 5 to 8. The row's own first letter keeps all 24 words different.
    Words rows;
    std::vector<PuzzleGen::Item> items;
    for (int y = 0; y < 12; ++y) {
        const std::string first(1, static_cast<char>('A' + y));
        rows.insert(rows.begin(), first + "XYZQ" + first + "QRS");
        items.emplace_back(first + "XYZ", 0, y, 3, y);
        items.emplace_back(first + "QRS", 5, y, 8, y);
    }
    // The field cell holds the height of the whole card. Both devices show the same twelve rows,
    // so comparing the cards stands in for comparing the cells.
    struct Shown {
        float lines = 0;
        float cell = 0;
    };
    for (const PuzzleMode mode : {challange, mosaic}) {
        SCOPED_TRACE(nameOf(mode));
        std::map<engine::DeviceClass, Shown> shown;
        for (const engine::DeviceClass device : {engine::DeviceClass::Phone, engine::DeviceClass::Tablet}) {
            options.platform.deviceClass = device;
            rounds::launch(*this);
            rounds::play(mode, rows, items);
            wait(0.1);
            const engine::ScrollView& scroll = *board().bs.scroll;
            // If the whole list fitted, the height of its window would say nothing about how the
            // room is shared out.
            ASSERT_GT(scroll.content().size().y, scroll.node().size().y) << "the list scrolls";
            const engine::Rect card = view().imgBoardCellsBackground.node().canvasRect();
            for (const Board::Word& word : board().words) {
                const engine::Rect row = word.listedFixedWidth->node().canvasRect();
                EXPECT_TRUE(row.min.x >= card.min.x - 1 && row.max.x <= card.max.x + 1)
                    << word.upper() << " stands out of the board's width";
            }
            // Counts 90 units to a line and drops what is left over, so a window 470 high shows 5
            // lines.
            shown[device] = {std::floor(scroll.node().size().y / 90), card.size().y};
        }
        const Shown phone = shown[engine::DeviceClass::Phone];
        const Shown tablet = shown[engine::DeviceClass::Tablet];
        EXPECT_EQ(phone.lines, 5) << "the phone's list keeps its room";
        EXPECT_GE(tablet.lines, phone.lines);
        EXPECT_GE(tablet.cell, phone.cell);
    }
}

// A find may change the markup of the story but not its words, so the rich text must differ while
// the plain text still equals the story's content.
TEST_F(WordListTest, AStoryKeepsItsTextAsItsWordsAreFound) {
    const Puzzle& puzzle = rounds::play(story);
    const std::string unfound = board().bs.txtStoryContent.text();
    findWord();
    EXPECT_NE(board().bs.txtStoryContent.text(), unfound);
    EXPECT_EQ(board().bs.txtStoryContent.plainText(), puzzle.subCat->asStory()->content);
}

// The preference is changed in the middle of a round, and the card, the letters and the list
// entries must all follow without a restart.
TEST_F(WordListTest, NightModeRecoloursTheRunningRound) {
    rounds::play(classic);
    Prefs::nightMode(true);
    EXPECT_EQ(view().imgBoardCellsBackground.color(), switches().colorDarkFgAbTest);
    EXPECT_GT(board().getCell({0, 0}).txt->color().r, 0.9f);
    EXPECT_THAT(board().words[0].listed->txt.text(), testing::HasSubstr(switches().colorFmtTextDark));
}

TEST(WordLayoutTest, BreaksALineOnlyWhenTheNextWordDoesNotFit) {
    using Starts = std::vector<std::size_t>;
    // The result holds the index where each line starts, and the number of words last. 200 + 40 +
    // 200 is 440; another 40 + 100 makes 580, over 500, so word 2 starts a line. With 20 in place
    // of 100 the sum is exactly 500 and still fits. A word wider than the room gets a line to
    // itself.
    EXPECT_EQ(wordLayout::sortWordsForBoard({200, 200, 100}, 500, 40), (Starts{0, 2, 3}));
    EXPECT_EQ(wordLayout::sortWordsForBoard({200, 200, 20}, 500, 40), (Starts{0, 3}));
    EXPECT_EQ(wordLayout::sortWordsForBoard({900, 20}, 500, 40), (Starts{0, 1, 2}));
}

TEST(WordLayoutTest, CountsTheWordsOfTheWholeLinesInView) {
    const wordLayout::LineStyle style{.wordSpace = 40, .wordHeight = 60, .lineGap = 10};
    // Lines: 100 100 | 100 | 300, which is no wider than the room.
    const std::vector<float> widths{100, 100, 100, 300};
    // A line takes 60 + 10 = 70, so two lines take 140. A height of 139 holds one whole line,
    // which is two words; 139.6 is near enough to 140 to count as two lines, which adds the third
    // word. A height of 50 holds no line at all.
    EXPECT_EQ(wordLayout::wordsInView(widths, {250, 139}, style), 2U);
    EXPECT_EQ(wordLayout::wordsInView(widths, {250, 139.6f}, style), 3U);
    EXPECT_EQ(wordLayout::wordsInView(widths, {250, 1000}, style), 4U);
    EXPECT_EQ(wordLayout::wordsInView(widths, {250, 50}, style), 0U);
}

// Words stand three to a row, so every third place starts a new one, and in a room 600 wide the
// first column has its centre at 100.
TEST(WordLayoutTest, ALimitedListSharesAtMost320UnitsOutBetweenItsRows) {
    const auto rowTops = [](int count, float height) {
        std::vector<float> tops;
        const std::vector<MinMax2> places = wordLayout::fitWordsByLinesLimited(count, {600, height}, 60);
        for (std::size_t i = 0; i < places.size(); i += 3) tops.push_back(places[i].max.y);
        EXPECT_EQ(places.front().xcenter(), 100);
        return tops;
    };
    using Tops = std::vector<float>;
    // Fourteen words still get no more than four rows. Each has 320 / 4 = 80 units, and a box of
    // 60 centred in them starts 10 below their top: 90, 170 and 250 down. The first row lies a
    // further 10 lower, at 20. Two rows get 160 units each, which gives 60 and 210.
    EXPECT_EQ(rowTops(14, 320), (Tops{-20, -90, -170, -250}));
    EXPECT_EQ(rowTops(6, 320), (Tops{-60, -210}));
    EXPECT_EQ(rowTops(6, 380), (Tops{-60, -210})) << "a room up to 400 high keeps the band at its top";
    // In a room 500 high the band of 320 is centred, so each row lies (500 - 320) / 2 = 90 lower
    // than in a room of 320.
    EXPECT_EQ(rowTops(12, 500), (Tops{-110, -180, -260, -340}));
}

}  // namespace
