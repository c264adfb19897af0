// Puts a node back where its anchors hold it.
#pragma once

#include "engine/scene/Node.h"

class TransformExtensios {
public:
    TransformExtensios() = delete;

    /// The rotation stays.
    static void ResetTransform(engine::Node& node) {
        node.setScale(1);
        node.setPosition({});
    }
};
