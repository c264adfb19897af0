// The tree, behaviours and activity of a node. NodeLayout.cpp has its place and size.
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Set by `Node::add` just before it constructs a behaviour and emptied when the `Behaviour` base
// constructor takes it. As the base comes first, the members and constructor body of the new
// behaviour may already add further ones.
Node* nodeUnderConstruction = nullptr;

std::string readableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Node::Construction::Construction(Node& node) {
    nodeUnderConstruction = &node;
}

Node& Node::Construction::take() {
    if (!nodeUnderConstruction) throw SceneError("a behaviour can only be made by Node::add");
    return *std::exchange(nodeUnderConstruction, nullptr);
}

Node::Node(std::string name) : name_(std::move(name)) {}

// Behaviours go before the children that they refer to.
Node::~Node() {
    for (; !behaviours_.empty(); behaviours_.pop_back()) delete behaviours_.back();
    for (; !children_.empty(); children_.pop_back()) delete children_.back();
}

std::string Node::path() const {
    // The root's name appears only in its own path: for root, lobby and title, nested in that
    // order, title gives "lobby/title".
    return parent_ && parent_->parent_ ? parent_->path() + '/' + name_ : name_;
}

int Node::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Node*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The node is taken out first, so the index counts among the others and the clamp uses the
    // reduced count. With A, B, C, moving A to 1 gives B, A, C; moving it to 3 is clamped to 2 and
    // gives B, C, A. `moveToFront` relies on this clamp.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
    markLayoutDirty();
}

void Node::moveToFront() {
    if (parent_) setSiblingIndex(parent_->childCount());
}

void Node::setParent(Node& parent) {
    // Moving a node into itself or its own subtree would close a loop in the tree, which
    // `isInside` and `path` would follow without end.
    if (destroyed_ || parent.isInside(*this))
        throw SceneError(fmt::format("cannot move {} into {}", path(), parent.path()));
    detach();
    parent_ = &parent;
    parent.children_.push_back(this);
    markLayoutDirty();
    // The new parent may differ in activity from the old one, so the callbacks can run before this
    // returns.
    refreshActivity();
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Node& Node::addChild(std::string name, Born born) {
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    child.activeSelf_ = born == Born::active;
    // Set directly, without `refreshActivity`, because a new node has no behaviours or children to
    // tell.
    child.activeInHierarchy_ = child.activeSelf_ && activeInHierarchy_;
    markLayoutDirty();
    return child;
}

Node& Node::instantiate(std::string_view templateName, Born born) {
    Node& made = scene().templates().build(templateName, *this);
    made.setActive(born == Born::active);
    return made;
}

void Node::detach() {
    if (!parent_) return;
    parent_->markLayoutDirty();
    std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::destroy() {
    if (destroyed_) return;
    // Set before any callback runs, so that a nested `destroy` returns at once and
    // `setActive(true)` is refused.
    destroyed_ = true;
    // The order matters: `onDisable` and then `onDestroy` run while the node still has its parent,
    // and only then does it leave the tree. The scene takes the pointer last.
    setActive(false);
    retire();
    detach();
    scene().destroyed_.emplace_back(this);
}

void Node::destroyChildren() {
    // A copy, because each child removes itself from `children_` as it is destroyed.
    for (Node* child : std::vector(children_)) child->destroy();
}

void Node::retire() {
    destroyed_ = true;
    for (Behaviour* behaviour : std::vector(behaviours_)) {
        // Clearing the mark as it is read lets `onDestroy` run once at most, and not at all for a
        // behaviour that never had its `onCreate`.
        if (std::exchange(behaviour->created_, false)) behaviour->notify(&Behaviour::onDestroy);
        behaviour->revoke();
    }
    for (Node* child : std::vector(children_)) child->retire();
    revoke();
}

Node* Node::nearestNamed(std::string_view name) const {
    std::vector<Node*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Breadth first: the queue grows while it is walked, so a shallower match wins over a
        // deeper one. The pointer is copied out because the insertion may move the queue's
        // storage.
        Node* node = queue[i];
        if (node->name_ == name) return node;
        queue.insert(queue.end(), node->children_.begin(), node->children_.end());
    }
    return nullptr;
}

Node* Node::search(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* found = nearestNamed(path.substr(0, slash));
    // Each step commits to the nearest match and does not go back. For "btnYes/label", if the
    // nearest btnYes has no label below it, the result is null even when another btnYes has one.
    return found && slash != std::string_view::npos ? found->search(path.substr(slash + 1)) : found;
}

std::string Node::templateName() const {
    // Climbs to the closest ancestor that carries a template name, so an error names the innermost
    // template around the node.
    if (!template_.empty()) return template_;
    return parent_ ? parent_->templateName() : "(none)";
}

void Node::failMissing(std::string_view path) const {
    throw SceneError(fmt::format("template {}: no node \"{}\" below \"{}\"", templateName(), path, name_));
}

void Node::failMissing(const std::type_info& type) const {
    throw SceneError(fmt::format("template {}: node \"{}\" has no {}", templateName(), name_, readableName(type)));
}

Behaviour& Node::adopt(Behaviour* behaviour) {
    behaviours_.push_back(behaviour);
    // The last graphic or layout group added is the one remembered, whereas `get` returns the
    // first match.
    if (auto* graphic = dynamic_cast<Graphic*>(behaviour)) graphic_ = graphic;
    if (auto* group = dynamic_cast<LayoutGroup*>(behaviour)) layoutGroup_ = group;
    arrangedSize_ = {-1, -1};
    markLayoutDirty();
    // Last, so that `onCreate` and `onEnable`, which run here on an active node, already find the
    // behaviour on its node.
    behaviour->syncEnabled();
    return *behaviour;
}

std::string_view Node::data(std::string_view name) const {
    for (const auto& [key, value] : data_) {
        if (key == name) return value;
    }
    return {};
}

float Node::dataNumber(std::string_view name, float fallback) const {
    const std::string_view text = data(name);
    // Writes to `fallback` only on success, so empty or non-numeric text leaves it as passed. Only
    // a leading number is needed: "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void Node::setData(std::string name, std::string value) {
    // Removing the old entry first keeps each name unique.
    std::erase_if(data_, [&](const auto& entry) { return entry.first == name; });
    data_.emplace_back(std::move(name), std::move(value));
}

void Node::setActive(bool active) {
    // A destroyed node can still be switched off, which `destroy` needs, but not on again.
    if (activeSelf_ == active || (active && destroyed_)) return;
    activeSelf_ = active;
    markLayoutDirty();
    refreshActivity();
}

// The whole subtree changes before anyone hears of it, so that a callback finds the nodes around it in their new state.
void Node::refreshActivity() {
    std::vector<Behaviour*> affected;
    // A node without a parent counts as having an active one, so its own switch decides.
    spreadActivity(!parent_ || parent_->activeInHierarchy_, affected);
    for (Behaviour* behaviour : affected) behaviour->syncEnabled();
}

void Node::spreadActivity(bool parentActive, std::vector<Behaviour*>& affected) {
    const bool active = parentActive && activeSelf_;
    // Ends the descent where nothing changes: a child that is itself switched off stays inactive
    // when its parent is shown, and so does all below it.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Children are collected before the node's own behaviours, which is why they hear of the
    // change first.
    for (Node* child : children_) child->spreadActivity(active, affected);
    for (Behaviour* behaviour : behaviours_) {
        // Routines are stopped here, ahead of every `onDisable` of this change.
        if (!active) behaviour->stopRoutines();
        affected.push_back(behaviour);
    }
}

bool Node::interactableInHierarchy() const {
    return interactable_ && (!parent_ || parent_->interactableInHierarchy());
}

bool Node::ambientInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->ambient_) return true;
    }
    return false;
}

void Node::markRepaint() {
    for (Node* node = this; node; node = node->parent_) node->needsRepaint_ = true;
}

// Marked even while hidden: a subtree that is hidden and shown again between two paintings must not look unchanged.
void Node::changed() {
    markRepaint();
    if (!activeInHierarchy_) return;
    ambientInHierarchy() ? scene().markAmbientChange() : scene().markChanged();
}

void Node::setAlpha(float alpha) {
    alpha = clamp01(alpha);
    if (std::exchange(alpha_, alpha) != alpha) changed();
}

void Node::setClips(bool clips) {
    clips_ = clips;
    changed();
}

void Node::setSortingOrder(int order) {
    sortingOrder_ = order;
    changed();
}

}  // namespace engine
