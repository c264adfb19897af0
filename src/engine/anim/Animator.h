// Plays a template's key-frame clip, from the start whenever its node becomes active.
#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    /// `x` and `y` are offsets from where the node was when the track was added; `fill` needs an image.
    enum class Property { alpha, scale, rotation, x, y, fill };

    struct KeyFrame {
        float time = 0;
        float value = 0;
    };

    explicit Animator(bool loops) : loops_(loops) {}

    /// `keys` are in order of time, at least one.
    void addTrack(Node& target, Property property, Curve curve, std::vector<KeyFrame> keys);

    /// In seconds.
    float length() const { return length_; }
    bool playing() const { return playing_; }
    void play();
    /// Clip seconds a second.
    void setSpeed(float speed) { speed_ = speed; }

protected:
    void onEnable() override { play(); }
    void onUpdate() override;

private:
    struct Track {
        Handle<Node> target;
        Property property;
        Curve curve;
        std::vector<KeyFrame> keys;
        Vec2 home;
    };

    void apply() const;

    std::vector<Track> tracks_;
    float length_ = 0;
    float time_ = 0;
    float speed_ = 1;
    bool loops_;
    bool playing_ = false;
};

}  // namespace engine
