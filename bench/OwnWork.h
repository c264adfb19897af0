// A frame's own work: update, layout and building the draw list, without the graphics driver's share.
#pragma once

#include "drive/Driver.h"
#include "engine/draw/Assets.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/PaintScene.h"
#include "engine/scene/Scene.h"

class OwnWork {
public:
    /// Queue any input on `engine::scene().input()` first.
    void frame() {
        engine::Scene& scene = engine::scene();
        scene.runFrame(drive::Driver::kFrameSeconds);
        engine::paintScene(scene, {{}, scene.screenSize()}, list_);
        scene.assets().atlas().takeUploads();
    }

    double drawCalls() const { return static_cast<double>(list_.batches.size()); }

private:
    engine::DrawList list_;
};
