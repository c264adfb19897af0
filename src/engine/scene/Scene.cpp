/*
 * Owns the node tree and the services around it, and drives them through one frame at a time. A
 * single live scene is reachable through `scene()`, which nodes use to report changes. Enabled
 * behaviours sit in a list whose slots they remember, and destroyed nodes are kept until the
 * frame's work is done.
 */
#include "engine/scene/Scene.h"

#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/draw/Assets.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"
#include "engine/templates/Templates.h"

namespace engine {
namespace {

/// A resize callback may ask for another pass; one that always does must not hang the frame.
constexpr int kMaxLayoutPasses = 4;

Scene* liveScene = nullptr;

void visitBehaviours(const Node& node, const std::function<void(Behaviour&)>& visit) {
    for (Behaviour* behaviour : node.behaviours()) visit(*behaviour);
    for (const Node* child : node.children()) visitBehaviours(*child, visit);
}

}  // namespace

Scene& scene() {
    if (!liveScene) throw SceneError("there is no scene");
    return *liveScene;
}

bool hasScene() {
    return liveScene != nullptr;
}

float gameTime() {
    return platform().clock().time();
}

float deltaTime() {
    return platform().clock().deltaTime();
}

Scene::Scene(Vec2 screenSize)
    : screenSize_(screenSize),
      assets_(std::make_unique<Assets>()),
      templates_(std::make_unique<Templates>()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<Tweens>()),
      input_(std::make_unique<Input>()),
      canvas_(std::make_unique<Node>("Canvas")) {
    if (liveScene) throw SceneError("there is a scene already");
    // Has to come before the canvas is set up: `setSizeDelta` calls `scene()`, which throws while
    // there is none.
    liveScene = this;
    // The smaller ratio is the scale, so neither side falls below the design size. A screen of
    // 1536 by 2048 has ratios of 1.42 and 1.07, which gives a canvas of 1440 by 1920.
    const Vec2 size = screenSize / std::min(screenSize.x / kDesignSize.x, screenSize.y / kDesignSize.y);
    canvasSize_ = {std::round(size.x), std::round(size.y)};
    canvas_->setPivot({0, 0});
    canvas_->setSizeDelta(canvasSize_);
    canvas_->refreshActivity();
}

Scene::~Scene() {
    canvas_->setActive(false);
    canvas_->retire();
    // Replaced by an empty one instead of reset, so `scheduler()` stays usable while the nodes are
    // destroyed; the tweens likewise. `liveScene` is cleared last for the same reason.
    scheduler_ = std::make_unique<Scheduler>();
    tweens_ = std::make_unique<Tweens>();
    buryDestroyed();
    canvas_.reset();
    liveScene = nullptr;
}

void Scene::runFrame(double deltaTime) {
    const Store::Batch oneSave(platform().store());
    // `changesWithin` only ever lowers the value, so it starts afresh before anything in the frame
    // can ask.
    changesWithin_ = std::numeric_limits<double>::infinity();
    platform().clock().advance(deltaTime);
    platform().pump();
    input_->dispatch();
    updateBehaviours();
    scheduler_->runTimedCalls();
    scheduler_->resumeRoutines();
    tweens_->advance(static_cast<float>(deltaTime));
    settleLayout();
    scheduler_->resumeAtEndOfFrame();
    log::guarded("end of frame", [this] { frameEnded.emit(); });
    // Once more, because end-of-frame routines and `frameEnded` listeners may have dirtied the
    // layout.
    settleLayout();
    buryDestroyed();
}

void Scene::settleLayout() {
    log::guarded("layout", [this] {
        for (int pass = 0; pass < kMaxLayoutPasses && canvas_->layoutDirty_; ++pass) canvas_->arrange({});
    });
}

void Scene::forEachBehaviour(const std::function<void(Behaviour&)>& visit) const {
    visitBehaviours(*canvas_, visit);
}

void Scene::quit() {
    if (!std::exchange(hasQuit_, true)) log::guarded("quit", [this] { quitting.emit(); });
}

void Scene::enlist(Behaviour& behaviour) {
    behaviour.updateSlot_ = static_cast<int>(enabled_.size());
    enabled_.push_back(&behaviour);
}

void Scene::delist(Behaviour& behaviour) {
    // Leaves a null instead of erasing, which would shift the other slots and upset a loop in
    // progress.
    if (behaviour.updateSlot_ >= 0) enabled_[static_cast<std::size_t>(behaviour.updateSlot_)] = nullptr;
    behaviour.updateSlot_ = -1;
}

void Scene::updateBehaviours() {
    std::erase(enabled_, nullptr);
    // Erasing has moved entries: in A, null, B the last goes from slot 2 to 1, and `delist` with
    // the old slot would miss it.
    for (std::size_t i = 0; i < enabled_.size(); ++i) enabled_[i]->updateSlot_ = static_cast<int>(i);

    // By index: callbacks enable and disable behaviours. What an update enables starts on the next frame.
    for (std::size_t i = 0; i < enabled_.size(); ++i) {
        if (enabled_[i] && !std::exchange(enabled_[i]->started_, true)) enabled_[i]->notify(&Behaviour::onStart);
    }
    // The count is fixed here, unlike in the loop above, where a behaviour enabled by `onStart` is
    // itself started in the same frame.
    for (std::size_t i = 0, count = enabled_.size(); i < count; ++i) {
        if (enabled_[i]) enabled_[i]->notify(&Behaviour::onUpdate);
    }
}

void Scene::buryDestroyed() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

}  // namespace engine
