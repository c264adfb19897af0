// Capsules that keep their round ends at any size: a plain one, and one that is as long as its caption.
#pragma once

#include <string>

#include "core/MonoBehave.h"

/// Sits on an image.
class Line : public MonoBehave {
public:
    Line() { img.setCorners(engine::Corners::round()); }

    Image& img = node().require<Image>();

    void color(Color value) { img.setColor(value); }
};

/// Sits on an image that has a text below it.
class LineWithText : public MonoBehave {
public:
    Line& line = node().getOrAdd<Line>();
    /// The width per character, and what is added to it.
    float kscale = node().dataNumber("kscale", 20);
    float kbias = node().dataNumber("kbias", 80);

    /// Shows the text and gives the line its width.
    void align(const std::string& txt);
};
