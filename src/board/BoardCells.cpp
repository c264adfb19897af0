/*
 * Lays out the layers of the letter grid and runs what moves over them: the bubble with the
 * current word, found words rising on a small pool of labels, and the hint button. A round begins
 * with init, which stores the grid's dimensions for resize and cellIn and the reveal flag that
 * picks the hint bar. The price goes from setHint through UpdateHintCost into hintCost, which is
 * then compared with the player's coins on every update. The bubble and the hint button each have
 * one routine at a time, and it is stopped and its node put back at rest before the next one
 * starts.
 */
#include "board/BoardCells.h"

#include <algorithm>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/Twe.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "services/Analytics.h"

namespace {

constexpr float kTiltDur = 0.9f;
constexpr int kTiltTimes = 4;
constexpr float kTiltAmount = 60;
constexpr float kScaleDur = 0.9f;
constexpr int kScaleTimes = 3;
constexpr float kScaleAmount = 0.3f;

constexpr int kFlyUpCount = 4;
constexpr float kFlyUpSeconds = 1.6f;
constexpr float kFlyUpRise = 200;
constexpr float kFlyUpMargin = 20;

/// A hint that the player cannot pay for looks faded, and a tap on it says why for this long.
constexpr float kUnaffordableAlpha = 0.45f;
constexpr float kTooFewCoinsSeconds = 2;

/// Lines that lie over the letters have to let them through.
constexpr float kLinesOverLettersAlpha = 0.55f;

Routine animScale(Node* node, std::function<void()> next) {
    return Util::coruLoop([node](float k) { node->setScale(1 + kScaleAmount * Twe::sineRamp(k, kScaleTimes)); },
                          std::move(next), kScaleDur);
}

Routine animTilt(Node* node, std::function<void()> next) {
    // The resting place is read here, once. A node still displaced by an earlier shake would take
    // that spot as home, so callers put it back first.
    const auto shake = [node, home = node->position()](float k) {
        node->setPosition(home + Vec2{kTiltAmount * Twe::sineRamp(k, kTiltTimes), 0});
    };
    return Util::coruLoop(shake, std::move(next), kTiltDur);
}

}  // namespace

BoardCells::BoardCells(Node& screen)
    : trConLowerHelp(screen.find("trConLowerHelp")), trConLowerHelpEvent(screen.find("trConLowerHelpEvent")) {
    // An inactive label counts as free in wordScroll.
    for (int i = 0; i < kFlyUpCount; ++i) {
        txtInnerWordFound.push_back(&find("trFlyUps").instantiate("board/Cells#FlyUp", Born::inactive));
    }
}

void BoardCells::init(Ivec2 dims, Vec2 sizeWithMargin, bool reveal) {
    reveal_ = reveal;
    dims_ = dims;
    resize(sizeWithMargin);

    // uncoverPicture in BoardScreen hides this parent, so a new round has to show it again.
    trCells.parent()->setActive(true);
    // Index 0 puts the letters beneath their siblings, so that the lines of a reveal round cross
    // over them; in other rounds the letters come last and lie on top.
    trCells.setSiblingIndex(reveal ? 0 : trCells.parent()->childCount() - 1);
    trLines.setAlpha(reveal ? kLinesOverLettersAlpha : 1);
    imgBoardCellsBackground.setActive(!reveal);
    hintCost = -1;
    clearEffects();
}

void BoardCells::resize(Vec2 sizeWithMargin) {
    node().setSizeDelta(sizeWithMargin);
    trBoard.setSizeDelta(dims_.toVec2() * cellIn(sizeWithMargin));
}

// The tighter direction decides, which keeps cells square. With margins of 20, a size of 740 by
// 940 leaves 700 by 900; a grid of 7 by 10 could have cells of 100 or 90, so it gets 90 and the
// board becomes 630 by 900.
float BoardCells::cellIn(Vec2 sizeWithMargin) const {
    const Vec2 room = sizeWithMargin - margin * 2;
    return std::min(std::nearbyint(room.x / static_cast<float>(dims_.x)),
                    std::nearbyint(room.y / static_cast<float>(dims_.y)));
}

void BoardCells::clearEffects() {
    stopRoutines();
    // A stopped flyUp never reaches its last line, so its label has to be hidden here to become
    // free again.
    for (Node* label : txtInnerWordFound) label->setActive(false);
    wordTrain({});
}

void BoardCells::animatedWordColors(Color bg, Color fg) {
    lineAnimatedWordBG.setColor(bg);
    txtAnimatedWordReloaded.setColor(fg);
}

void BoardCells::setHint(bool enabled, int cost, std::function<void()> fn) {
    trConLowerHelp.setActive(enabled && !reveal_);
    trConLowerHelpEvent.setActive(enabled && reveal_);
    hintFn = std::move(fn);
    UpdateHintCost(enabled ? cost : -1);
}

void BoardCells::UpdateHintCost(int cost) {
    hintCost = cost;
    // A pending message would otherwise wake later and write the paid label over the one set here,
    // even on a free hint.
    tooFewCoins_.stop();
    labelHint(cost != 0 ? "NOS#USEHINT" : "NOS#FREEHINT");
    for (const Node* bar : {&trConLowerHelp, &trConLowerHelpEvent}) bar->find("price").setActive(cost != 0);
    trConLowerHelp.find<Text>("txtCoinCost").setText(Ext::grouped(cost));
    trConLowerHelpEvent.find<Text>("txtCoinCostEvent").setText(Ext::grouped(cost));
    showAffordable();
}

void BoardCells::labelHint(const char* key) {
    for (const Node* bar : {&trConLowerHelp, &trConLowerHelpEvent}) bar->find<Text>("txtHint").setText(Ext::tr(key));
}

bool BoardCells::affordable() const {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    return hintCost >= 0 && main().me->numCoins() >= static_cast<std::uint32_t>(hintCost);
}

// Coins may come and go during a round (a reward, a hint), so the look follows the balance.
void BoardCells::showAffordable() {
    // Neither a free hint (0) nor the lack of one (-1) is faded, although affordable is false for
    // -1.
    const float alpha = hintCost > 0 && !affordable() ? kUnaffordableAlpha : 1;
    for (Node* bar : {&trConLowerHelp, &trConLowerHelpEvent}) bar->find("pulse").setAlpha(alpha);
}

Routine BoardCells::sayTooFewCoins() {
    labelHint("NOS#HINT-TOO-FEW-COINS");
    co_await engine::seconds(kTooFewCoinsSeconds);
    labelHint("NOS#USEHINT");
}

void BoardCells::setWordCount(int found, int total) {
    txtWordCount.setText(Util::format("{0}/{1}", found, total));
}

void BoardCells::useHint() {
    hierarchy().sfx->hint();
    Node& pulse = (reveal_ ? trConLowerHelpEvent : trConLowerHelp).find("pulse");
    hintPulse_.stop();
    // The stopped routine may have left the button off centre or swollen, and animTilt takes the
    // present position as home.
    pulse.setPosition({});
    pulse.setScale(1);
    if (!affordable()) {
        Analytics::evNotEnoughCoin();
        if (hintCost < 0) return;
        // A shake and a word on the button itself: a press that does nothing would look like a fault.
        hierarchy().sfx->hapticFailure();
        hintPulse_ = start(animTilt(&pulse, {}));
        // Restarted on each press, so the message stays for its full time after the last one.
        tooFewCoins_.stop();
        tooFewCoins_ = start(sayTooFewCoins());
        return;
    }
    hintPulse_ = start(animScale(&pulse, {}));
    if (hintFn) hintFn();
}

void BoardCells::restBubble() {
    bubblePulse_.stop();
    lineAnimatedWordBG.node().setPosition(posAnimatedWordBG);
    lineAnimatedWordBG.node().setScale(1);
}

void BoardCells::wordTrain(const std::string& str) {
    restBubble();
    lineAnimatedWordBG.setActive(!str.empty());
    txtAnimatedWordReloaded.setText(str);
}

// Without a word to show, the bubble keeps the letters it has while it moves. A wordTrain call in
// the meantime stops the pulse through restBubble, so the late hide does not close the bubble on a
// new word.
void BoardCells::wordTrainEnd(bool pass, const std::string& str) {
    restBubble();
    if (pass && !str.empty()) wordTrain(str);
    const auto hide = [this] { lineAnimatedWordBG.setActive(false); };
    Node* bubble = &lineAnimatedWordBG.node();
    bubblePulse_ = start(pass ? animScale(bubble, hide) : animTilt(bubble, hide));
}

void BoardCells::wordScroll(const std::string& str, Color color, const Node& trReference) {
    const auto idle = std::ranges::find(txtInnerWordFound, false, &Node::activeSelf);
    // With all four labels in the air, a further word simply does not rise.
    if (idle == txtInnerWordFound.end()) return;
    Node& label = **idle;
    label.find<Text>("txt").setText(str);
    label.require<Image>().setColor(color.withAlpha(1));
    label.setActive(true);
    // The label's width depends on its new text, and the clamp below needs that width now.
    label.layoutNow();

    Vec2 from = trReference.canvasRect().center() - trBoard.canvasRect().center();
    // Keeps the label inside the board's sides. A board 600 wide and a label of 160 give a reach
    // of 200, so a start at x 250 moves to 200. A label too wide for the board gets a reach of 0
    // and rises in the middle.
    const float reach = std::max(0.f, (trBoard.size().x - label.size().x) / 2 - kFlyUpMargin);
    from.x = std::clamp(from.x, -reach, reach);
    start(flyUp(&label, from));
}

Routine BoardCells::flyUp(Node* label, Vec2 from) {
    co_await engine::over(kFlyUpSeconds, [label, from](float k) {
        label->setPosition(from + Vec2{0, kFlyUpRise * Twe::opow5(k)});
        label->setAlpha(1 - Twe::ipow5(k));
    });
    label->setActive(false);
}
