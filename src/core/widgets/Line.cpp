/*
 * Sizes a line by its caption's length: with the defaults, 5 characters give 20 * 5 + 80 = 180.
 */
#include "core/widgets/Line.h"

#include "engine/base/Utf8.h"

void LineWithText::align(const std::string& txt) {
    if (Text* text = node().getInChildren<Text>()) text->setText(txt);
    const float width = kscale * static_cast<float>(engine::utf8::length(txt)) + kbias;
    node().editHints().width = width;
    node().setSize({width, node().size().y});
}
