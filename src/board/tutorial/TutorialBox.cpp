#include "board/tutorial/TutorialBox.h"

#include <algorithm>

#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"

namespace {

constexpr float kPopInDur = 1;
/// How far apart the places are that the box tries.
constexpr float kStep = 10;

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

void TutorialBox::keepClearOf(const std::vector<engine::Rect>& subjects) {
    // The box grows from nothing, so its place is worked out at its full size.
    const engine::Rect area = node().parent()->canvasRect();
    const Vec2 size = node().size();
    const float preferred = node().position().y;
    const auto clear = [&](float y) {
        const engine::Rect box = engine::Rect::around(area.center() + Vec2{0, y}, size);
        if (box.min.y < area.min.y || box.max.y > area.max.y) return false;
        return std::ranges::none_of(subjects,
                                    [&](const engine::Rect& subject) { return !box.intersection(subject).empty(); });
    };
    for (float step = 0; step < area.height(); step += kStep) {
        for (const float y : {preferred + step, preferred - step}) {
            if (!clear(y)) continue;
            Ext::setAnchoredPositionY(node(), y);
            return;
        }
    }
}

void TutorialBox::popOut(float duration) {
    engine::tween::kill(node());
    engine::tween::scale(node(), 0, duration).ease(engine::Curve::inBack);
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
