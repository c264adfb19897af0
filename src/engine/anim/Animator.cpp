/*
 * Samples key frames by one clock that all tracks share. Playing rewinds it and shows the first
 * frame at once; each update then moves it on and applies every track. The clip is as long as its
 * longest track, and shorter ones hold their last value.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

float valueAt(const std::vector<Animator::KeyFrame>& keys, Curve curve, float time) {
    // Finds the first key strictly later than `time`, so the divisor below is never zero, even if
    // two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Animator::KeyFrame::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Animator::KeyFrame& previous = *std::prev(next);
    return lerp(previous.value, next->value, evaluate(curve, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace

void Animator::addTrack(Node& target, Property property, Curve curve, std::vector<KeyFrame> keys) {
    length_ = std::max(length_, keys.back().time);
    tracks_.push_back({&target, property, curve, std::move(keys), target.position()});
}

void Animator::play() {
    time_ = 0;
    // A clip of no length is applied once and never runs, which also keeps zero out of the `fmod`.
    playing_ = length_ > 0;
    apply();
}

void Animator::onUpdate() {
    if (!playing_) return;
    time_ += deltaTime() * speed_;
    if (loops_) time_ = std::fmod(time_, length_);
    playing_ = time_ < length_;
    // Applied even when the clip has just ended, so that the last values are reached.
    apply();
}

void Animator::apply() const {
    for (const Track& track : tracks_) {
        if (!track.target) continue;
        Node& target = *track.target;
        const float value = valueAt(track.keys, track.curve, time_);
        switch (track.property) {
            case Property::alpha: target.setAlpha(value); break;
            case Property::scale: target.setScale(value); break;
            case Property::rotation: target.setRotation(value); break;
            case Property::x: target.setPosition({track.home.x + value, target.position().y}); break;
            case Property::y: target.setPosition({target.position().x, track.home.y + value}); break;
            case Property::fill: target.require<Image>().setFillAmount(value); break;
        }
    }
}

}  // namespace engine
