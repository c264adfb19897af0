/*
 * Emits `clicked` when a press ends inside the button's canvas rectangle without a drag, and looks
 * up its text and image afresh on each call.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

Button::Button() {
    node().setBlocks(true);
}

Text& Button::label() const {
    // `require` is the fallback that throws when the search finds nothing.
    Text* text = node().getInChildren<Text>();
    return text ? *text : node().require<Text>();
}

Image& Button::image() const {
    Image* image = node().getInChildren<Image>();
    return image ? *image : node().require<Image>();
}

void Button::onPointerUp(const PointerEvent& event) {
    if (interactable_ && !event.dragging && node().canvasRect().contains(event.position)) clicked.emit();
}

}  // namespace engine
