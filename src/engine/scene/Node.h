// A rectangle in the scene tree: it has a place in its parent, children, and behaviours that give it a look and a job.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Transform.h"
#include "engine/draw/DrawList.h"

namespace engine {

class Behaviour;
class Graphic;
class LayoutGroup;

/// A broken template, or a node or behaviour that is not where the code expects it.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a node asks of the layout.
struct LayoutHints {
    std::optional<float> width;  ///< Inside a layout group; without it the content's own size counts.
    std::optional<float> height;
    float flex = 0;         ///< Share of a row's or column's spare room.
    bool floating = false;  ///< The parent's layout group leaves it alone.
    bool fitWidth = false;  ///< Outside a layout group: take the content's width.
    bool fitHeight = false;
    /// With `fitHeight`: never shorter than its parent, so that a short content can stand in the middle of it.
    bool fillParentHeight = false;
    std::optional<float> maxWidth;  ///< Keeps a stretched node from growing too wide on tablets.
};

enum class Born { active, inactive };

/// Where a node and everything below it lay in the draw list last painted, kept by the painter so that a subtree in
/// which nothing changed is copied from there instead of being walked and drawn again.
struct PaintRecord {
    /// Its place when painted.
    Rect rect;
    Transform transform;
    Rect clip;
    float alpha = 0;
    /// Of this painting, and of its parent's that it lies in; 0 when there is none to reuse.
    std::uint64_t stamp = 0;
    std::uint64_t parentStamp = 0;
    /// What it painted hides everything painted before it.
    bool hidesBefore = false;
    /// A layer of its own lay within it and was painted after all else: what it painted is not in one piece, so it is
    /// never copied whole, though what lies in it may be.
    bool split = false;
    /// From its parent's start in the list; and how much it painted.
    ListPlace offset;
    ListPlace count;
};

/// All measures are canvas units with y up. A node's own space has its origin at the pivot.
class Node : public Lifetime {
public:
    explicit Node(std::string name);
    ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root's child down to this node, joined by "/".
    std::string path() const;

    // Tree

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    int siblingIndex() const;
    /// Later siblings are drawn above earlier ones.
    void setSiblingIndex(int index);
    void moveToFront();
    void setParent(Node& parent);
    /// True for the node itself too.
    bool isInside(const Node& ancestor) const;

    /// A new empty last child that fills this node.
    Node& addChild(std::string name, Born born = Born::active);
    /// Builds a template ("lobby/Lobby", or a definition in it: "lobby/Lobby#Tile") as the last child.
    Node& instantiate(std::string_view templateName, Born born = Born::active);
    /// Builds a template as the last child and puts a `T` on it before it first becomes active.
    template <class T, class... Args>
    T& make(std::string_view templateName, Born born = Born::active, Args&&... args) {
        Node& made = instantiate(templateName, Born::inactive);
        T& behaviour = made.add<T>(std::forward<Args>(args)...);
        made.setActive(born == Born::active);
        return behaviour;
    }

    /// Leaves the tree at once; its memory stays valid until the end of the frame.
    void destroy();
    void destroyChildren();

    /// The nearest descendant of that name ("btnYes/label" narrows step by step), or its behaviour `T`.
    template <class T = Node>
    T& find(std::string_view path) const {
        Node* found = search(path);
        if (!found) failMissing(path);
        if constexpr (std::is_same_v<T, Node>) {
            return *found;
        } else {
            return found->require<T>();
        }
    }
    template <class T = Node>
    T* findOptional(std::string_view path) const {
        Node* found = search(path);
        if constexpr (std::is_same_v<T, Node>) {
            return found;
        } else {
            return found ? found->get<T>() : nullptr;
        }
    }

    // Behaviours

    template <class T, class... Args>
    T& add(Args&&... args) {
        const Construction construction(*this);
        return static_cast<T&>(adopt(new T(std::forward<Args>(args)...)));
    }
    template <class T>
    T* get() const {
        for (Behaviour* behaviour : behaviours_) {
            if (auto* match = dynamic_cast<T*>(behaviour)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& require() const {
        if (T* match = get<T>()) return *match;
        failMissing(typeid(T));
    }
    template <class T>
    T& getOrAdd() {
        T* match = get<T>();
        return match ? *match : add<T>();
    }
    /// This node's `T`, else the first one below it, active or not.
    template <class T>
    T* getInChildren() const {
        if (T* match = get<T>()) return match;
        for (const Node* child : children_) {
            if (T* match = child->getInChildren<T>()) return match;
        }
        return nullptr;
    }
    /// The `T` of the nearest ancestor that has one.
    template <class T>
    T* getInParents() const {
        for (const Node* node = parent_; node; node = node->parent_) {
            if (T* match = node->get<T>()) return match;
        }
        return nullptr;
    }
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    Graphic* graphic() const { return graphic_; }
    LayoutGroup* layoutGroup() const { return layoutGroup_; }

    /// A template's `data-NAME` attribute; empty when it has none.
    std::string_view data(std::string_view name) const;
    float dataNumber(std::string_view name, float fallback = 0) const;
    bool dataFlag(std::string_view name) const { return data(name) == "true"; }
    void setData(std::string name, std::string value);

    // Activity

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Place

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// Of the pivot, from its place between the anchors.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    /// The size less the distance between the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 sizeDelta);
    /// Of the lower left corner from the lower anchor, and of the upper right corner from the upper one.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 min, Vec2 max);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Vec2 size() const { return sizeIn(parent_ ? parent_->size() : Vec2{}); }
    Vec2 sizeIn(Vec2 parentSize) const;
    /// Resizes about the pivot, whatever the anchors are.
    void setSize(Vec2 size);
    Rect rect() const { return rectOfSize(size()); }
    Rect rectOfSize(Vec2 size) const { return {-(pivot_ * size), size - pivot_ * size}; }

    /// From this node's space to its parent's, given the parent's `rect`.
    Transform transformIn(const Rect& parentRect) const;
    /// From this node's space to the canvas, whose origin is the lower left corner of the screen.
    Transform toCanvas() const;
    Rect canvasRect() const { return toCanvas().bounds(rect()); }
    Vec2 canvasPosition() const { return toCanvas().origin; }
    void setCanvasPosition(Vec2 point);

    // What holds for everything below

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    /// When false, presses on the node and below it are swallowed.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool interactableInHierarchy() const;
    /// When true, presses pass through the node and all below it.
    bool ghost() const { return ghost_; }
    void setGhost(bool ghost) { ghost_ = ghost; }
    /// Masks the children to this rectangle.
    bool clips() const { return clips_; }
    void setClips(bool clips);
    /// Above 0 the node is drawn and hit on a layer of its own, above everything of a lower order.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    /// Its motion, and that of everything below it, is ambient: while nothing else changes, the screen is shown at a
    /// lower rate.
    bool ambient() const { return ambient_; }
    void setAmbient(bool ambient) { ambient_ = ambient; }
    bool ambientInHierarchy() const;
    /// Something of it that can be seen has changed.
    void changed();
    /// What it or something below it draws may differ from when it was last painted. Each change of what a node
    /// draws or of where it lies (`changed`, `markLayoutDirty`) says so, and so do its ancestors.
    bool needsRepaint() const { return needsRepaint_; }
    void markRepaint();
    /// Painted: until it or something below it changes again.
    void clearRepaint() { needsRepaint_ = false; }
    PaintRecord& paintRecord() { return paintRecord_; }

    /// Whether a press in this rectangle stops here. Buttons and scroll views set it; text and pictures do not.
    bool blocks() const { return blocks_; }
    void setBlocks(bool blocks) { blocks_ = blocks; }

    // Layout

    const LayoutHints& hints() const { return hints_; }
    /// For changing the hints: `node.editHints().height = 200`.
    LayoutHints& editHints();
    float preferredWidth() const;
    float preferredHeight(float width) const;
    void markLayoutDirty();
    /// Settles this node and all below it now, active or not. `Scene::settleLayout` settles the whole active tree.
    void layoutNow();

private:
    friend class Behaviour;
    friend class LayoutGroup;
    friend class Scene;
    friend class TemplateBuilder;

    /// Tells the behaviour under construction which node it sits on.
    struct Construction {
        explicit Construction(Node& node);
        static Node& take();
    };

    Behaviour& adopt(Behaviour* behaviour);
    Node* search(std::string_view path) const;
    Node* nearestNamed(std::string_view name) const;
    std::string templateName() const;
    [[noreturn]] void failMissing(std::string_view path) const;
    [[noreturn]] void failMissing(const std::type_info& type) const;

    void detach();
    void refreshActivity();
    void spreadActivity(bool parentActive, std::vector<Behaviour*>& affected);
    void retire();
    void arrange(Vec2 parentSize);
    void fitContent(Vec2 parentSize);

    std::string name_;
    std::string template_;  ///< Set on the root of an instantiated template, for error messages.
    Node* parent_ = nullptr;
    std::vector<Node*> children_;         ///< Owned.
    std::vector<Behaviour*> behaviours_;  ///< Owned.
    Graphic* graphic_ = nullptr;
    LayoutGroup* layoutGroup_ = nullptr;
    std::vector<std::pair<std::string, std::string>> data_;

    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 position_;
    Vec2 sizeDelta_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float alpha_ = 1;
    int sortingOrder_ = 0;

    LayoutHints hints_;
    Vec2 arrangedSize_{-1, -1};
    mutable std::optional<float> measuredWidth_;
    mutable std::optional<Vec2> measuredHeight_;  ///< The height (y) for a width (x).

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool interactable_ = true;
    bool ghost_ = false;
    bool clips_ = false;
    bool blocks_ = false;
    bool ambient_ = false;
    bool layoutDirty_ = true;
    bool needsRepaint_ = true;
    bool destroyed_ = false;
    PaintRecord paintRecord_;
};

}  // namespace engine
