/*
 * Simulates and paints short-lived pieces. Playing sets how many are still to be thrown; each
 * update throws those that are due, then moves, ages and removes pieces, and drawing only reads
 * the result. The effect is over when nothing is left to throw and nothing is in the air.
 */
#include "engine/anim/Particles.h"

#include "engine/draw/Assets.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kFadingShare = 0.25f;
// Degrees a second, in either direction.
constexpr float kMaxSpin = 540;
constexpr float kRoundShare = 0.3f;

}  // namespace

float Particles::random(float min, float max) {
    // The multiplication is meant to wrap round. The upper 24 bits are used, as many as a float
    // holds exactly, so the share stays below 1.
    randomState_ = randomState_ * 1664525u + 1013904223u;
    return lerp(min, max, static_cast<float>(randomState_ >> 8) / (1 << 24));
}

void Particles::play() {
    // Pieces from an earlier play stay in the air; only the count and the clock start again.
    toThrow_ = settings.count;
    elapsed_ = 0;
    // Emitters that start together should not throw in step.
    randomState_ += static_cast<std::uint32_t>(node().siblingIndex()) * 7919u;
}

void Particles::stop() {
    toThrow_ = 0;
    pieces_.clear();
    redraw();
}

void Particles::onEnable() {
    if (settings.playsOnEnable) play();
}

void Particles::throwOne() {
    const Rect area = node().rect();
    // Half the spread to each side: 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const float heading = toRadians(settings.direction + random(-settings.spread, settings.spread) / 2);
    // The falling count deals the colours in turn, so there must be at least one.
    pieces_.push_back({
        .position = {random(area.min.x, area.max.x), random(area.min.y, area.max.y)},
        .velocity = Vec2{std::cos(heading), std::sin(heading)} * random(settings.speed / 3, settings.speed),
        .color = settings.colors[static_cast<std::size_t>(toThrow_) % settings.colors.size()],
        .size = settings.size * random(0.6f, 1),
        .angle = random(0, 360),
        .spin = random(-kMaxSpin, kMaxSpin),
        .round = random(0, 1) < kRoundShare,
    });
    --toThrow_;
}

void Particles::onUpdate() {
    if (!playing()) return;
    const float dt = deltaTime();
    elapsed_ += dt;
    // With 60 pieces over 2 seconds, 0.75 is left after half a second, so throwing goes on until
    // 45 remain. Without a duration all go in the first update.
    const float shareLeft = settings.duration > 0 ? 1 - clamp01(elapsed_ / settings.duration) : 0;
    while (static_cast<float>(toThrow_) > shareLeft * static_cast<float>(settings.count)) throwOne();

    for (Piece& piece : pieces_) {
        // The exponential lets a long frame slow a piece but never reverse it.
        piece.velocity = (piece.velocity - Vec2{0, settings.gravity * dt}) * std::exp(-settings.drag * dt);
        piece.position += piece.velocity * dt;
        piece.angle += piece.spin * dt;
        piece.age += dt;
    }
    std::erase_if(pieces_, [this](const Piece& piece) { return piece.age >= settings.lifetime; });
    redraw();
}

void Particles::draw(Painter& painter, const Rect&) {
    if (pieces_.empty()) return;
    std::optional<Sprite> sprite;
    Assets& assets = scene().assets();
    if (Picture* picture = settings.picture.empty() ? nullptr : assets.picture(settings.picture)) {
        sprite = picture->sprite(assets.atlas(), Vec2{1, 1} * settings.size * painter.pixelsPerUnit(), false);
    }

    const Transform emitter = painter.transform();
    for (const Piece& piece : pieces_) {
        // Opaque until the last quarter of its life: of 2 seconds, the fade starts at 1.5 and is
        // half done at 1.75.
        const float fade = clamp01((1 - piece.age / settings.lifetime) / kFadingShare);
        // A slip of paper seems to tumble when it is squashed as it turns.
        const float tumble = sprite || piece.round ? 1 : 0.4f + 0.25f * std::cos(toRadians(piece.angle * 2));
        const Rect rect = Rect::around({}, Vec2{1, tumble} * piece.size * (piece.round && !sprite ? 0.6f : 1));
        const Paint paint{piece.color * color() * Color{1, 1, 1, fade}, std::nullopt, sprite, rect};
        // Built from the saved transform each time, or the pieces' own would add up.
        painter.setTransform(emitter * Transform::make(piece.position, piece.angle, {1, 1}));
        painter.box(rect, sprite ? Corners{} : piece.round ? Corners::round() : Corners::all(2), paint);
    }
}

}  // namespace engine
