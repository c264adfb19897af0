#include "board/tutorial/TutorialBox.h"

#include <algorithm>

#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"

namespace {

constexpr float kPopInDur = 1;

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
