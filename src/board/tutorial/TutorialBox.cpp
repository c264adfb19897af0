#include "board/tutorial/TutorialBox.h"

#include <algorithm>
#include <array>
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
    // As tall as its picture or its sentence needs, so that a short one leaves more of the screen free.
    Ext::setSizeDeltaY(node(), fullHeight_ - maxTextHeight_ + std::max(room.size().y, iconDisc.size().y));
    showLetters(0);
    engine::tween::scale(node(), 1, kPopInDur).ease(engine::Curve::outQuart);
}

void TutorialBox::keepClearOf(const engine::Rect& room, float x, const std::vector<Subject>& subjects) {
    // The box grows from nothing, so its place is worked out at its full size, as the centre of its rectangle.
    const engine::Rect parent = node().parent()->canvasRect();
    const Vec2 size = node().size();
    const Vec2 half = size / 2 + Vec2{kScreenMargin, kScreenMargin};
    const Vec2 lowest = room.min + half;
    const Vec2 highest{std::max(lowest.x, room.max.x - half.x), std::max(lowest.y, room.max.y - half.y)};
    const Vec2 preferred{std::clamp(x, lowest.x, highest.x),
                         std::clamp(parent.center().y + node().position().y, lowest.y, highest.y)};
    // The area that it covers of each rank.
    using Cost = std::array<double, static_cast<std::size_t>(Subject::Rank::count)>;
    const auto cost = [&](Vec2 at) {
        const engine::Rect box = engine::Rect::around(at, size).grown(kClearance);
        Cost covered{};
        for (const Subject& subject : subjects) {
            const engine::Rect shared = box.intersection(subject.rect);
            if (!shared.empty())
                covered[static_cast<std::size_t>(subject.rank)] += double(shared.width()) * shared.height();
        }
        return covered;
    };
    // Every place of the room on a grid of steps, and its edges, which the grid may miss.
    const auto places = [](float from, float to) {
        std::vector<float> at;
        for (float step = from; step < to; step += kStep) at.push_back(step);
        at.push_back(to);
        return at;
    };
    Vec2 best = preferred;
    Cost bestCost = cost(preferred);
    float bestDistance = 0;
    for (const float px : places(lowest.x, highest.x)) {
        for (const float py : places(lowest.y, highest.y)) {
            const Vec2 at{px, py};
            const Cost c = cost(at);
            const float distance = std::abs(at.x - preferred.x) + std::abs(at.y - preferred.y);
            if (c < bestCost || (c == bestCost && distance < bestDistance)) {
                std::tie(best, bestCost, bestDistance) = std::tuple(at, c, distance);
            }
        }
    }
    Ext::setAnchoredPositionX(node(), best.x - parent.center().x);
    Ext::setAnchoredPositionY(node(), best.y - parent.center().y);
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
