// A capsule: the band with round ends that marks a word. It fills its node's rectangle.
#pragma once

#include <optional>

#include "engine/ui/Graphic.h"

class Image3Slices : public engine::Graphic {
public:
    /// On a dark board the capsule is toned down towards `board`, so that light letters read on it.
    void setDarkBoard(std::optional<engine::Color> board) { update(darkBoard_, board); }

    /// A ring around a faint band, so that a hint does not pass for a found word.
    void setOutlined(bool yes) { update(outlined_, yes); }

    void draw(engine::Painter& painter, const engine::Rect& rect) override;

private:
    std::optional<engine::Color> darkBoard_;
    bool outlined_ = false;
};
