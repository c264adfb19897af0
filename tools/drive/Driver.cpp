#include "drive/Driver.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "core/GameScene.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/draw/Capture.h"
#include "engine/draw/PaintScene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/ui/Graphic.h"

namespace drive {

Vec2 toPixels(Vec2 canvasPoint) {
    const engine::Scene& scene = engine::scene();
    return Vec2{canvasPoint.x, scene.canvasSize().y - canvasPoint.y} * scene.pixelsPerUnit();
}

Vec2 toCanvas(Vec2 pixel) {
    const engine::Scene& scene = engine::scene();
    return Vec2{pixel.x, scene.screenSize().y - pixel.y} / scene.pixelsPerUnit();
}

/// Worker threads log too.
struct Driver::ErrorLog {
    std::mutex mutex;
    std::vector<std::string> lines;
    engine::Lifetime lifetime;
};

Driver::Driver(Options options) : errors_(std::make_unique<ErrorLog>()), realtime_(options.realtime) {
    if (options.checksPainting) {
        painter_ = std::make_unique<engine::ScenePainter>();
        fresh_ = std::make_unique<engine::DrawList>();
    }
    engine::log::listen(errors_->lifetime, [errors = errors_.get()](const engine::log::Entry& entry) {
        if (entry.level < engine::log::Level::Error) return;
        const std::lock_guard lock(errors->mutex);
        errors->lines.push_back(entry.line());
    });
    options.platform.headless = true;
    platform_ = std::make_unique<engine::Platform>(options.platform);
    scene_ = std::make_unique<engine::Scene>(platform_->device().screenSize());
    options.load ? options.load() : loadGameScene();
    scene_->settleLayout();
}

Driver::~Driver() = default;

namespace {

/// How often frames are painted both ways: of those in which the scene said that something changed, every fourth,
/// and of those in which it said nothing, every fifteenth, a quarter of a second apart.
constexpr int kFramesBetweenChecks = 4;
constexpr int kStillFramesBetweenChecks = 15;

}  // namespace

void Driver::frame() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFrameSeconds);
    scene_->runFrame(kFrameSeconds);
    if (painter_) checkPainting();
    if (realtime_) std::this_thread::sleep_until(end);
}

void Driver::checkPainting() {
    // A window or a test that paints this scene itself: painting beside it would make it paint everything afresh.
    if (painter_->othersPaintedSince()) {
        painter_.reset();
        return;
    }
    // A change left unsaid stays stale in the copy until something flags its node, so a later frame catches it as
    // well as its own: a frame is painted both ways every few frames, and while the scene says that nothing changed
    // (frames that a window does not show) only now and then, which still catches a change made where nothing else
    // changes at all. What stays stale for longer than the gap is caught.
    const bool saidChanged =
        scene_->revision() != checkedRevision_ || scene_->ambientRevision() != checkedAmbientRevision_;
    if (++framesSinceChecked_ < (saidChanged ? kFramesBetweenChecks : kStillFramesBetweenChecks)) return;
    checkedRevision_ = scene_->revision();
    checkedAmbientRevision_ = scene_->ambientRevision();
    framesSinceChecked_ = 0;
    const engine::Rect viewport{{}, scene_->screenSize()};
    // Without drafts: a large picture that a worker finishes between the two paintings would show as a draft in
    // one and whole in the other.
    const engine::DrawList& copying = painter_->paint(*scene_, viewport, engine::Drafts::never);
    engine::paintScene(*scene_, viewport, *fresh_, engine::Drafts::never);
    const std::optional<std::size_t> piece = engine::firstDifference(copying, *fresh_);
    // Said once, when they begin to part.
    if (std::exchange(parted_, piece.has_value()) || !piece) return;
    // Named through the scene, since a piece copied from before may come from a graphic that is gone.
    std::unordered_map<const void*, std::string> drawnBy;
    engine::walkScene(scene_->canvas(), [&](const engine::Placed& placed) {
        if (const engine::Graphic* graphic = placed.node->graphic()) drawnBy.emplace(graphic, placed.node->path());
    });
    const auto by = [&](const engine::DrawList& list) -> std::string {
        if (*piece >= list.pieces.size()) return "nothing";
        const auto found = drawnBy.find(list.pieces[*piece].source);
        return found == drawnBy.end() ? "a graphic no longer in the scene" : found->second;
    };
    const std::optional<std::string> dialog = dialogName();
    engine::log::error(
        "{}{}: painting from the frame before parts from painting afresh at piece {} of {}, drawn by {} "
        "there and by {} afresh",
        frameName().value_or("no frame"), dialog ? " under " + *dialog : "", *piece, fresh_->pieces.size(), by(copying),
        by(*fresh_));
}

void Driver::wait(double seconds) {
    const auto frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-3));
    for (long i = 0; i < frames && !quitRequested(); ++i) frame();
}

void Driver::press(Vec2 at) {
    scene_->input().press(toCanvas(at));
    frame();
}

void Driver::move(Vec2 to) {
    scene_->input().move(toCanvas(to));
    frame();
}

void Driver::release(Vec2 at) {
    scene_->input().release(toCanvas(at));
    frame();
}

void Driver::back() {
    scene_->input().key(engine::Key::back);
    frame();
}

void Driver::type(const std::string& text) {
    scene_->input().type(text);
    frame();
}

void Driver::shot(const std::string& file) {
    if (!engine::Window::current()) window_ = std::make_unique<engine::Window>(engine::Window::Offscreen{{16, 16}});
    scene_->settleLayout();
    const std::string png = engine::captureScreenPng();
    std::ofstream out(file, std::ios::binary);
    if (png.empty() || !(out << png).flush()) throw std::runtime_error("cannot write " + file);
}

std::vector<std::string> Driver::takeErrors() {
    const std::lock_guard lock(errors_->mutex);
    return std::exchange(errors_->lines, {});
}

void Driver::quit() {
    scene_->requestQuit();
    scene_->quit();
}

bool Driver::quitRequested() const {
    return scene_->quitRequested();
}

}  // namespace drive
