// The registry's scene-load work and the safe area. HierarchyScreens.cpp has its getters.
#include "core/Hierarchy.h"

#include "core/dev/ControlPanel.h"
#include "core/frames/FrameBase.h"
#include "core/frames/SafeBands.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "puzzle/Logic.h"

namespace {

// A null `shown` hides all children. The loop walks a copy of the list, since switching a child on
// can run code that adds to the container.
void showOnly(const Node& container, const Node* shown) {
    for (Node* child : std::vector(container.children())) child->setActive(child == shown);
}

std::string describe(Vec2 v) {
    return Util::format("({0}, {1})", v.x, v.y);
}

}  // namespace

// Throws instead of returning null, so callers can use the reference without a check.
Hierarchy& MonoBehave::hierarchy() {
    Hierarchy* registry = Hierarchy::Instance();
    if (!registry) throw engine::SceneError("The scene has no registry");
    return *registry;
}

Hierarchy::Hierarchy(Node& canvas)
    : canvas(canvas),
      trFullscreen(canvas.find("trFullscreen")),
      trSafeArea(canvas.find("trSafeArea")),
      trFrameContainer(canvas.find("trFrameContainer")),
      btnControlPanel(canvas.find<Button>("btnControlPanel")),
      logic(std::make_unique<Logic>()),
      safeArea({0, 0}, engine::scene().canvasSize()) {
    // The stack belongs to `FrameBase`, not to this registry, so it is emptied at both ends of the
    // registry's life. Otherwise frames of one scene would still be on it in the next.
    FrameBase::clearStack();
}

Hierarchy::~Hierarchy() {
    FrameBase::clearStack();
}

// The containers are cleared before the lobby is pushed; the other way round, hiding every frame
// would hide the lobby too.
void Hierarchy::onCreate() {
    showOnly(canvas, &trFullscreen);
    showOnly(trSafeArea, &trFrameContainer);
    showOnly(trFrameContainer, nullptr);
    pushLobby();
    Ext::onClickAdd(btnControlPanel, [this] { toggleControlPanel(); });
    start(measureSafeArea());
}

void Hierarchy::toggleControlPanel() {
    if (controlPanel) controlPanel->setActive(!controlPanel->activeSelf());
}

Routine Hierarchy::measureSafeArea() {
    co_await engine::endOfFrame();
    const Vec2 screen = engine::scene().screenSize();
    const Vec2 size = engine::scene().canvasSize();
    const MinMax2 reported = engine::platform().device().safeArea();
    // A canvas of 540 by 1080 on a screen of 1080 by 2160 gives 0.5 on both axes.
    scaleFactor = {size.x / screen.x, size.y / screen.y};

    const SafeBands bands = SafeBands::measure(screen, reported, scaleFactor.y);
    notchUpperSize = bands.upper;
    notchLowerSize = bands.lower;
    isNotchUpperActive = bands.upper != 0;
    isNotchLowerActive = bands.lower != 0;
    // The safe area gives up both bands, but the frame container takes the lower one back, so
    // frames reach the bottom edge of the canvas. With bands of 40 above and 20 below on a height
    // of 1080, `safeArea` runs from y = 20 to 1040.
    trSafeArea.setOffsets({0, bands.lower}, {0, -bands.upper});
    trFrameContainer.setOffsets({0, -bands.lower}, {0, 0});
    safeArea = {0, bands.lower, size.x, size.y - bands.upper};
    Util::debug("safe-area {0}, scale-factor {1}, canvasSize {2}, Screen {3}/{4} ssa:{5}", safeArea.ToString(),
                describe(scaleFactor), describe(size), screen.x, screen.y, describe(reported.size()));

    btnControlPanel.setActive(controlPanel != nullptr);
}

// Before the measurement at the end of the first frame both sizes are 0, so an overlay fitted
// earlier stays within the safe area's bounds.
void Hierarchy::coverNotches(Node& overlay) const {
    overlay.setOffsets({0, -notchLowerSize}, {0, notchUpperSize});
}
