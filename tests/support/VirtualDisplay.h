// An X server that nobody sees, with a mouse, for tests of the real window.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/draw/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

/// It is so tall that a phone's window gets its full size, and has no window manager, so the window is centred.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For DISPLAY.
    const std::string& name() const { return name_; }

    /// The share of pixels that clearly differ between the window and a phone's screenshot.
    double differenceFrom(const engine::Bitmap& screenshot) const;
    /// Presses at the first point and releases at the last; points are the window's pixels.
    void drag(const std::vector<engine::Vec2>& points) const;

private:
    TempDir folder_;
    ChildProcess server_;
    std::string name_;
};
