/*
 * Plays the particle systems under three batch nodes, one batch after another, and returns the
 * length of the whole show.
 */
#include "board/round/AnimGameEnd.h"

#include <array>

#include "engine/anim/Particles.h"

namespace {

struct Volley {
    const char* batch;
    float delay;
};

constexpr std::array kVolleys{Volley{"batch0", 0}, Volley{"batch1", 0.3f}, Volley{"batch2", 0.5f}};

}  // namespace

float AnimGameEnd::launch() {
    setActive(true);
    float total = 0;
    for (const Volley& volley : kVolleys) {
        for (const Node* cannon : find(volley.batch).children()) {
            auto& particles = cannon->require<engine::Particles>();
            after(volley.delay, [&particles] { particles.play(); });
            // The longest cannon decides: in batch2, duration 1 and lifetime 2 give 0.5 + 1 + 2 =
            // 3.5.
            total = std::max(total, volley.delay + particles.settings.duration + particles.settings.lifetime);
        }
    }
    return total;
}
