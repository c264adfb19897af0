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
/// The narrow form fits the column that a tablet leaves beside a large board: its picture above, its sentence under
/// it, this far from the inner edges. Its height is the sentence's, up to this many times the wide form's room for it.
constexpr float kNarrowWidth = 420;
constexpr float kNarrowPadding = 24;
constexpr float kNarrowGap = 12;
constexpr float kNarrowTextRooms = 3;

}  // namespace

void TutorialBox::popIn(const std::string& icon, Place place, std::string sentence, bool loud) {
    clear();
    setActive(true);
    iconImage.setPicture(icon);
    Ext::setAnchoredPositionY(node(), static_cast<float>(place));
    sentence_ = std::move(sentence);
    typedInto_ = loud ? &midtext : &txtTutorialTexts;
    typedInto_->setText(sentence_);

    // Sized for the whole sentence, so that its first lines stay where they are while the rest is typed, and as tall
    // as its picture or its sentence needs, so that a short one leaves more of the screen free.
    wideSize_ = {wideWidth_, fullHeight_};
    wideTextHeight_ = maxTextHeight_;
    shape(false);
    wideTextHeight_ = std::min(typedInto_->preferredHeight(typedInto_->node().size().x), maxTextHeight_);
    wideSize_.y = fullHeight_ - maxTextHeight_ + std::max(wideTextHeight_, iconDisc.size().y);
    const float insets = wideWidth_ - iconDisc.parent()->size().x;
    narrowTextHeight_ = std::min(typedInto_->preferredHeight(kNarrowWidth - insets - 2 * kNarrowPadding),
                                 kNarrowTextRooms * maxTextHeight_);
    narrowSize_ = {kNarrowWidth, insets + 2 * kNarrowPadding + iconDisc.size().y + kNarrowGap + narrowTextHeight_};
    shape(false);
    showLetters(0);
    engine::tween::scale(node(), 1, kPopInDur).ease(engine::Curve::outQuart);
}

TutorialBox::Frame TutorialBox::frameOf(const Node& part) {
    return {part.anchorMin(), part.anchorMax(), part.pivot(), part.position(), part.sizeDelta()};
}

void TutorialBox::apply(Node& part, const Frame& frame) {
    part.setAnchors(frame.anchorMin, frame.anchorMax);
    part.setPivot(frame.pivot);
    part.setPosition(frame.position);
    part.setSizeDelta(frame.sizeDelta);
}

void TutorialBox::shape(bool narrow) {
    Node& sentence = typedInto_->node();
    Ext::setSize(node(), narrow ? narrowSize_ : wideSize_);
    if (!narrow) {
        apply(iconDisc, wideIcon_);
        apply(txtTutorialTexts.node(), wideText_);
        apply(midtext.node(), wideMid_);
        Ext::setSizeDeltaY(sentence, wideTextHeight_);
        typedInto_->setAlign(wideAlign_);
        return;
    }
    // The picture at the top in the middle, the sentence under it across the box.
    const Vec2 top{0.5f, 1};
    apply(iconDisc, {top, top, top, {0, -kNarrowPadding}, iconDisc.sizeDelta()});
    apply(sentence, {{0, 1},
                     {1, 1},
                     top,
                     {0, -kNarrowPadding - iconDisc.size().y - kNarrowGap},
                     {-2 * kNarrowPadding, narrowTextHeight_}});
    typedInto_->setAlign({0.5f, 1});
}

void TutorialBox::keepClearOf(const engine::Rect& room, float x, const std::vector<Subject>& subjects) {
    // The box grows from nothing, so its place is worked out at its full size, as the centre of its rectangle.
    const engine::Rect parent = node().parent()->canvasRect();
    // The area that it covers of each rank.
    using Cost = std::array<double, static_cast<std::size_t>(Subject::Rank::count)>;
    struct Spot {
        Vec2 at;
        Cost cost;
        float distance = 0;
    };
    const auto cost = [&subjects](Vec2 at, Vec2 size) {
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
    const auto bestFor = [&](Vec2 size) {
        const Vec2 half = size / 2 + Vec2{kScreenMargin, kScreenMargin};
        const Vec2 lowest = room.min + half;
        const Vec2 highest{std::max(lowest.x, room.max.x - half.x), std::max(lowest.y, room.max.y - half.y)};
        const Vec2 preferred{std::clamp(x, lowest.x, highest.x),
                             std::clamp(parent.center().y + node().position().y, lowest.y, highest.y)};
        Spot best{preferred, cost(preferred, size)};
        for (const float px : places(lowest.x, highest.x)) {
            for (const float py : places(lowest.y, highest.y)) {
                const Vec2 at{px, py};
                const Cost c = cost(at, size);
                const float distance = std::abs(at.x - preferred.x) + std::abs(at.y - preferred.y);
                if (c < best.cost || (c == best.cost && distance < best.distance)) best = {at, c, distance};
            }
        }
        return best;
    };
    Spot best = bestFor(wideSize_);
    // The narrow form only where it fits the room's height, and the wide one covers something.
    const bool narrowFits = narrowSize_.y + 2 * kScreenMargin <= room.height();
    bool narrow = false;
    if (best.cost != Cost{} && narrowFits) {
        const Spot tall = bestFor(narrowSize_);
        if (tall.cost < best.cost) std::tie(best, narrow) = std::tuple(tall, true);
    }
    shape(narrow);
    Ext::setAnchoredPositionX(node(), best.at.x - parent.center().x);
    Ext::setAnchoredPositionY(node(), best.at.y - parent.center().y);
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
