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
#include "engine/ui/ScrollView.h"
#include "puzzle/Puzzle.h"

namespace {

// Highlights lie above the veil but under the shield that takes the touches. Only the pause button lies above that.
constexpr int kHighlightOrder = 100;
constexpr int kPauseButtonOrder = 102;

constexpr float kVeilFadeDur = 0.25f;
constexpr float kSwellDur = 1;
constexpr float kSwellScale = 1.5f;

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
    const float shift = listAtLeft ? screen.cells.node().canvasRect().center().x - node().canvasRect().center().x : 0;
    Ext::setAnchoredPositionX(tutorialPopup.node(), shift);
    tutorialPopup.keepClearOf(subjects());
}

// What a tip must leave in view: the header with its pause button, the words to find, and the words on the grid that
// it shows.
std::vector<engine::Rect> Tutorial::subjects() {
    BoardScreen& screen = board().bs;
    std::vector<engine::Rect> shown;
    const auto add = [&shown](const Node& part) {
        if (part.activeInHierarchy()) shown.push_back(part.canvasRect());
    };
    add(screen.header.node());
    if (screen.scroll) add(screen.scroll->node());
    add(screen.remoteWordList);
    for (const Node* layer : {&screen.cells.trLines, &screen.cells.trLinesForHint}) {
        for (const Node* capsule : layer->children()) add(*capsule);
    }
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
