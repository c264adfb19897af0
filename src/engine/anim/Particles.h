// Confetti and sparks: small tumbling pieces thrown from the node's rectangle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Particles : public Graphic {
public:
    struct Settings {
        int count = 60;
        float duration = 0;  ///< Seconds over which they are thrown; 0 is one burst.
        float lifetime = 2;
        float speed = 1400;    ///< The fastest; the slowest has a third of it.
        float direction = 90;  ///< Degrees counter-clockwise from the right.
        float spread = 60;     ///< The whole width of the fan, in degrees.
        float gravity = 1400;
        float drag = 1.2f;  ///< Per second.
        float size = 26;
        std::vector<Color> colors{Color::white()};
        std::string picture;  ///< Without one the pieces are slips of paper and dots.
        bool playsOnEnable = false;
    };

    Settings settings;

    void play();
    /// Also removes what is in the air.
    void stop();
    bool playing() const { return toThrow_ > 0 || !pieces_.empty(); }

    void draw(Painter& painter, const Rect& rect) override;

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { stop(); }

private:
    struct Piece {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        bool round = false;
    };

    void throwOne();
    float random(float min, float max);

    std::vector<Piece> pieces_;
    int toThrow_ = 0;
    float elapsed_ = 0;
    std::uint32_t randomState_ = 0;  ///< Its own, so that effects never disturb the game's random sequence.
};

}  // namespace engine
