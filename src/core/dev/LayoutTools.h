// Behaviours to put on a node for a while when working on a layout.
#pragma once

#include <vector>

#include "core/MonoBehave.h"

/// Prints the place of its node, and of that node's parent, over the screen.
class Test : public MonoBehave {
private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    /// Fills the labels from `first` on.
    void describe(const Node& subject, int first) const;

    Handle<Node> labels_;
};

/// Shows sets of nodes in turn.
class DumbUIController : public engine::Behaviour {
public:
    struct CanvasSet {
        std::vector<Handle<Node>> Canvases;
    };

    std::vector<CanvasSet> Sets;
    /// Seconds for each set.
    float RotationSpeed = 3;

private:
    void onUpdate() override;

    std::size_t counter = 0;
    float lastRotationAt = 0;
};
