// An X server that nobody sees, with a mouse, for tests of the real window.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/draw/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

/// By default so tall that a phone's window gets its full size. It has no window manager, so a window is centred.
class VirtualDisplay {
public:
    static constexpr engine::Vec2 kTall{1080, 2200};

    explicit VirtualDisplay(engine::Vec2 size = kTall);

    /// For DISPLAY.
    const std::string& name() const { return name_; }

    /// The share of pixels that clearly differ between a full-sized phone's window and its screenshot.
    double differenceFrom(const engine::Bitmap& screenshot) const;
    /// Presses at the first point and releases at the last; points are the window's pixels.
    void drag(const std::vector<engine::Vec2>& points) const;

    /// What the screen shows.
    engine::Bitmap grab() const;

private:
    TempDir folder_;
    ChildProcess server_;
    std::string name_;
    int width_;
    int height_;
};
