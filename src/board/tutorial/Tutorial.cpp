#include "board/tutorial/Tutorial.h"

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/menu/BoardMenu.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/Puzzle.h"

namespace {

// Highlights lie above the veil but under the shield that takes the touches. Only the pause button lies above that.
constexpr int kHighlightOrder = 100;
constexpr int kPauseButtonOrder = 102;

constexpr float kVeilFadeDur = 0.25f;
constexpr float kSwellDur = 1;
constexpr float kSwellScale = 1.5f;

bool isDot(const Node& capsule) {
    constexpr float kRound = 1.2f;
    const Vec2 size = capsule.canvasRect().size();
    return size.x < size.y * kRound && size.y < size.x * kRound;
}

/// The texts and buttons under `node` that are on show, but for those of the grid, which ranks as its letters.
void addReadAndTapped(const Node& node, const Node& grid, std::vector<TutorialBox::Subject>& shown) {
    using Rank = TutorialBox::Subject::Rank;
    if (!node.activeInHierarchy() || &node == &grid) return;
    if (node.get<engine::Button>()) shown.push_back({node.canvasRect(), Rank::control});
    if (const Text* text = node.get<Text>(); text && !text->plainText().empty()) {
        shown.push_back({node.canvasRect(), Rank::text});
    }
    for (const Node* child : node.children()) addReadAndTapped(*child, grid, shown);
}

}  // namespace

Board& Tutorial::board() {
    return *hierarchy().board;
}

void Tutorial::onCreate() {
    hierarchy().coverNotches(node());
}

void Tutorial::StartInitialClassicGameTutorial() {
    begin(ClassicTutorial());
}

void Tutorial::StartTutorialForGameModes() {
    const Puzzle& puzzle = *board().puzzle;
    if (!puzzle.spec->tutorialEnabled() || puzzle.isDaily) return;
    switch (puzzle.spec->mode) {
        case PuzzleMode::story: return begin(StoryTutorial());
        case PuzzleMode::marathon: return begin(MarathonTutorial());
        case PuzzleMode::freeDraw: return begin(FreedrawTutorial());
        case PuzzleMode::blitz: return begin(BlitzTutorial());
        case PuzzleMode::mosaic: return begin(MosaicTutorial());
        case PuzzleMode::zen: return begin(ZenModeTutorial());
        default: return Util::err("There is no tutorial implementation for this mode!");
    }
}

void Tutorial::begin(Routine script) {
    setActive(false);
    round_ = board().puzzle.get();
    pauseButton_ = &board().bs.header.btnMenu.node();
    node().moveToFront();
    setActive(true);
    suspend(false);
    tutorialPopup.clear();
    veil.setColor(Prefs::nightMode() ? Color::parse(veil.node().data("night")).value_or(dayVeil_) : dayVeil_);
    veil.node().setAlpha(0);
    engine::tween::fade(veil.node(), 1, kVeilFadeDur);
    start(run(std::move(script)));
}

Routine Tutorial::run(Routine script) {
    co_await script;
    engine::tween::fade(veil.node(), 0, kVeilFadeDur);
    co_await wait(kVeilFadeDur);
    postComplete();
    setActive(false);
}

void Tutorial::postComplete() {
    Prefs::tutorialComplete(round_->spec->key);
    main().me->checkAchievementsByCategory(Milestone::Category::completeTutorial);
}

void Tutorial::onUpdate() {
    const Board& stageBoard = board();
    const bool roundGoesOn =
        stageBoard.shouldUpdate && stageBoard.isFrameTop() && stageBoard.puzzle.get() == round_.get();
    if (!roundGoesOn) return setActive(false);
    // Frames come to the front as they appear.
    if (node().siblingIndex() < stageBoard.node().siblingIndex()) node().moveToFront();
    suspend(stageBoard.menu.activeSelf() || hierarchy().popup->active());
}

void Tutorial::onDisable() {
    suspend(true);
    highlighted_.clear();
    for (const Handle<Node>& object : std::exchange(swollen_, {})) {
        if (!object) continue;
        engine::tween::kill(*object);
        object->setScale(1);
    }
}

void Tutorial::suspend(bool suspended) {
    stage.setActive(!suspended);
    for (const Handle<Node>& object : highlighted_) {
        if (object) object->setSortingOrder(suspended ? 0 : kHighlightOrder);
    }
    if (pauseButton_) pauseButton_->setSortingOrder(suspended ? 0 : kPauseButtonOrder);
}

void Tutorial::HighlightObject(Node& object) {
    highlighted_.emplace_back(&object);
    object.setSortingOrder(kHighlightOrder);
}

void Tutorial::DeleteCurrentCanvas(Node& object) {
    std::erase_if(highlighted_, [&object](const Handle<Node>& held) { return held.get() == &object; });
    object.setSortingOrder(0);
}

void Tutorial::swell(Node& object, float scale) {
    swollen_.emplace_back(&object);
    engine::tween::kill(object);
    engine::tween::scale(object, scale, kSwellDur);
}

// Time spent in the pause menu does not count.
Routine Tutorial::wait(float seconds) {
    while (seconds > 0 || !stage.activeSelf()) {
        co_await engine::nextFrame();
        if (stage.activeSelf()) seconds -= engine::deltaTime();
    }
}

void Tutorial::popIn(const Line& line) {
    tutorialPopup.setColor(voice_.backgroundColor);
    tutorialPopup.popIn(std::string(node().data(line.icon)), line.place, Ext::tr(line.key), line.loud);
    // Beside a list at the left of the screen, the box stands over the board.
    const BoardScreen& screen = board().bs;
    const bool listAtLeft = screen.scroll == &screen.scrollWordListLeft && screen.scroll->activeInHierarchy();
    const float x = (listAtLeft ? screen.cells.node() : node()).canvasRect().center().x;
    // Within the safe area: the tutorial's own panel reaches over the notches.
    tutorialPopup.keepClearOf(node().parent()->canvasRect(), x, subjects());
}

// What a tip must leave in view: the header with its pause button, the words to find, what it talks about and the
// words on the grid that it shows. Then the board's other texts, its controls, the grid's letters, and the rest of the
// grid's panel last: on a screen with room beside the board it keeps off the board altogether.
std::vector<TutorialBox::Subject> Tutorial::subjects() {
    using Rank = TutorialBox::Subject::Rank;
    BoardScreen& screen = board().bs;
    std::vector<TutorialBox::Subject> shown;
    const auto add = [&shown](const Node& part, Rank rank) {
        if (part.activeInHierarchy()) shown.push_back({part.canvasRect(), rank});
    };
    add(screen.header.node(), Rank::mustStay);
    // The words of a list, not its whole view: a short list leaves room in it.
    const Node* list = screen.scroll && screen.scroll->activeInHierarchy() ? &screen.scroll->node() : nullptr;
    if (list) {
        const engine::Rect view = list->canvasRect();
        for (const Node* entry : screen.scroll->content().children()) {
            if (!entry->activeSelf()) continue;
            const engine::Rect shownPart = entry->canvasRect().intersection(view);
            if (!shownPart.empty()) shown.push_back({shownPart, Rank::mustStay});
        }
    }
    add(screen.remoteWordList, Rank::mustStay);
    add(*screen.txtMarathonLine.node().parent(), Rank::mustStay);
    for (const Handle<Node>& object : highlighted_) {
        if (object && object.get() != list && object.get() != &screen.cells.node()) add(*object, Rank::mustStay);
    }
    // A dot on a single letter, as a mosaic round marks its first letters with, ranks as a letter.
    for (const Node* layer : {&screen.cells.trLines, &screen.cells.trLinesForHint}) {
        for (const Node* capsule : layer->children()) add(*capsule, isDot(*capsule) ? Rank::letter : Rank::mustStay);
    }
    addReadAndTapped(screen.node(), screen.cells.node(), shown);
    for (const Node* cell : screen.cells.trCells.children()) {
        if (const Text* letter = cell->getInChildren<Text>()) add(letter->node(), Rank::letter);
    }
    add(screen.cells.node(), Rank::panel);
    return shown;
}

// By the clock, not letter by letter: a frame may be longer than a letter's time.
Routine Tutorial::type() {
    const float letterDur = delay + voice_.slowness;
    const float duration = static_cast<float>(tutorialPopup.sentenceLength() + 1) * letterDur;
    for (float elapsed = 0; elapsed < duration;) {
        co_await engine::nextFrame();
        if (stage.activeSelf()) elapsed += engine::deltaTime();
        tutorialPopup.showLetters(static_cast<int>(elapsed / letterDur));
    }
}

Routine Tutorial::popOutAfter(float pause) {
    co_await wait(pause);
    tutorialPopup.popOut(voice_.popOutDur);
    co_await wait(voice_.popOutDur);
    tutorialPopup.clear();
}

Routine Tutorial::say(Line line) {
    popIn(line);
    co_await type();
    co_await popOutAfter(line.pause);
}

Routine Tutorial::sayAbout(Line line, Node* subject, Node* swelling) {
    popIn(line);
    HighlightObject(*subject);
    swell(*swelling, kSwellScale);
    co_await type();
    swell(*swelling, 1);
    co_await popOutAfter(line.pause);
    DeleteCurrentCanvas(*subject);
}
