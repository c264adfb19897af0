#include "engine/draw/PaintScene.h"

#include "engine/base/Log.h"
#include "engine/draw/Assets.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.003f;

bool hidesAll(const Placed& placed, const Rect& screen) {
    const bool upright = placed.transform.xAxis.y == 0 && placed.transform.yAxis.x == 0;
    return upright && placed.alpha >= 1 && placed.transform.bounds(placed.rect).intersection(placed.clip) == screen &&
           placed.node->graphic()->isOpaque();
}

/// What lies under a full screen is left out, so that its glyphs and pictures need not even be rendered.
std::vector<Placed> graphicsInView(Scene& scene) {
    const Rect screen = scene.canvas().rect();
    std::vector<Placed> graphics;
    walkScene(scene.canvas(), [&](const Placed& placed) {
        const Graphic* graphic = placed.node->graphic();
        if (!graphic || !graphic->visible() || placed.alpha < kFaintestAlpha) return;
        if (hidesAll(placed, screen)) graphics.clear();
        graphics.push_back(placed);
    });
    return graphics;
}

void paintOnce(Scene& scene, const Rect& viewport, DrawList& list, Drafts drafts) {
    Atlas& atlas = scene.assets().atlas();
    const float scale = viewport.width() / scene.canvasSize().x;
    const Transform toScreen{{scale, 0}, {0, -scale}, {viewport.min.x, viewport.max.y}};
    Painter painter(list, atlas.white(), scale);
    painter.allowsDrafts = drafts == Drafts::allowed;
    for (const Placed& placed : graphicsInView(scene)) {
        Graphic* graphic = placed.node->graphic();
        painter.setTransform(toScreen * placed.transform);
        painter.setClip(toScreen.bounds(placed.clip));
        painter.setAlpha(placed.alpha);
        painter.beginPiece(graphic);
        // Hidden after a failure, or the same error would be logged every frame.
        if (!log::guarded("drawing", [&] { graphic->draw(painter, placed.rect); })) graphic->setVisible(false);
    }
}

}  // namespace

void paintScene(Scene& scene, const Rect& viewport, DrawList& list, Drafts drafts) {
    scene.assets().collectDrawnPictures();
    do {
        paintOnce(scene, viewport, list, drafts);
    } while (scene.assets().atlas().trim(list));
}

}  // namespace engine
