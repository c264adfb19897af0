#include "drive/Driver.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/GameScene.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/draw/Capture.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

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

void Driver::frame() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFrameSeconds);
    scene_->runFrame(kFrameSeconds);
    if (realtime_) std::this_thread::sleep_until(end);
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
