#include "board/tutorial/TutorialBox.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"

namespace {

constexpr float kPopInDur = 1;
/// How far apart the places are that the box tries.
constexpr float kStep = 10;
/// It keeps this far from the edges of the screen and from what it must leave in view.
constexpr float kScreenMargin = 24;
constexpr float kClearance = 16;

}  // namespace

void TutorialBox::popIn(const std::string& icon, Place place, std::string sentence, bool loud) {
    clear();
    setActive(true);
    iconImage.setPicture(icon);
    Ext::setAnchoredPositionY(node(), static_cast<float>(place));
    sentence_ = std::move(sentence);
    typedInto_ = loud ? &midtext : &txtTutorialTexts;

    // Sized for the whole sentence, so that its first lines stay where they are while the rest is typed.
    Node& room = typedInto_->node();
    typedInto_->setText(sentence_);
    Ext::setSizeDeltaY(room, std::min(typedInto_->preferredHeight(room.size().x), maxTextHeight_));
    showLetters(0);
    engine::tween::scale(node(), 1, kPopInDur).ease(engine::Curve::outQuart);
}

void TutorialBox::keepClearOf(float x, const std::vector<Subject>& subjects) {
    // The box grows from nothing, so its place is worked out at its full size.
    const engine::Rect area = node().parent()->canvasRect();
    const Vec2 size = node().size();
    const float halfRoom = std::max(0.f, area.width() / 2 - size.x / 2 - kScreenMargin);
    const float wanted = std::clamp(x - area.center().x, -halfRoom, halfRoom);
    const auto cost = [&](Vec2 at) {
        const engine::Rect box = engine::Rect::around(area.center() + at, size).grown(kClearance);
        float covered = 0;
        for (const Subject& subject : subjects) {
            const engine::Rect shared = box.intersection(subject.rect);
            if (!shared.empty()) covered += shared.width() * shared.height() * subject.weight;
        }
        return covered;
    };
    // From its place outwards, first up and down, then also to the sides where the screen is wider than the box.
    const float reach = std::max(0.f, area.height() / 2 - size.y / 2 - kScreenMargin);
    const Vec2 preferred{wanted, node().position().y};
    Vec2 best = preferred;
    float bestCost = cost(preferred);
    for (const float dx : {wanted, -halfRoom, halfRoom}) {
        for (float step = 0; bestCost > 0 && step <= 2 * reach; step += kStep) {
            for (const float y : {preferred.y + step, preferred.y - step}) {
                if (std::abs(y) > reach) continue;
                if (const float c = cost({dx, y}); c < bestCost) std::tie(best, bestCost) = std::tuple(Vec2{dx, y}, c);
            }
        }
    }
    Ext::setAnchoredPositionX(node(), best.x);
    Ext::setAnchoredPositionY(node(), best.y);
}

void TutorialBox::popOut(float duration) {
    engine::tween::kill(node());
    // Without an overshoot: the box stays within the place that it was given.
    engine::tween::scale(node(), 0, duration).ease(engine::Curve::inCubic);
}

void TutorialBox::clear() {
    engine::tween::kill(node());
    node().setScale(0);
    showLetters(0);
    setActive(false);
}

int TutorialBox::sentenceLength() const {
    return engine::utf8::length(sentence_);
}

void TutorialBox::showLetters(int count) {
    typedInto_->setText(engine::utf8::substr(sentence_, 0, count));
}
