/*
 * Edits `text_` at its end and mirrors it into the label, with a blinking caret after the last
 * character. The scene's input focus decides whether the field is being edited: a release on it
 * takes the focus and `endEditing` gives it up. `changed` follows typing and erasing, `edited` the
 * end of editing; `setText` by itself sends neither.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kCaretHeightInFontSizes = 1.1f;
constexpr float kBlinkSeconds = 1;

bool isControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

TextField::TextField() : value_(find<Text>("value")), caret_(value_.node().addChild("caret", Born::inactive)) {
    text_ = value_.text();
    caret_.add<Image>().setColor(value_.color());
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    value_.setText(text_);
}

bool TextField::editing() const {
    return scene().input().focus() == this;
}

void TextField::beginEditing() {
    scene().input().setFocus(this);
    caret_.setActive(true);
}

void TextField::endEditing() {
    if (!editing()) return;
    scene().input().setFocus(nullptr);
    caret_.setActive(false);
    // Sent last, so listeners find the focus already given up; the copy keeps its value if one of
    // them calls `setText`.
    edited.emit(std::string(text_));
}

void TextField::insert(const std::string& typed) {
    std::u32string characters = utf8::decode(typed);
    std::erase_if(characters, isControl);
    // Cut by characters, not bytes: with 23 present and a limit of 24, typing "abc" adds just "a".
    setText(utf8::substr(text_ + utf8::encode(characters), 0, maxLength_));
    changed.emit(std::string(text_));
}

void TextField::eraseLast() {
    if (text_.empty()) return;
    setText(utf8::substr(text_, 0, utf8::length(text_) - 1));
    changed.emit(std::string(text_));
}

void TextField::onPointerUp(const PointerEvent& event) {
    if (interactable() && !event.dragging) beginEditing();
    Button::onPointerUp(event);
}

void TextField::onUpdate() {
    if (!editing()) return caret_.setActive(false);
    const Vec2 anchor{value_.align().x, 0.5f};
    caret_.setAnchors(anchor, anchor);
    caret_.setSizeDelta({kCaretWidth, value_.fittedSize() * kCaretHeightInFontSizes});
    // Counted from the anchor, which follows the label's alignment: a centred text 200 wide ends
    // at 100, so the caret sits at 104.
    caret_.setPosition({value_.textSize().x * (1 - anchor.x) + kCaretWidth, 0});
    caret_.setAlpha(std::fmod(gameTime(), kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

void TextField::onDisable() {
    endEditing();
}

}  // namespace engine
