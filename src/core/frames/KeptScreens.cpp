#include "core/frames/KeptScreens.h"

#include "core/util/Util.h"

MonoBehave* KeptScreens::find(const std::type_info& type) const {
    for (const Entry& entry : entries_) {
        if (entry.screen && *entry.type == type) return entry.screen.get();
    }
    return nullptr;
}

void KeptScreens::keep(const std::type_info& type, MonoBehave& screen) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.screen; });
    entries_.push_back({&type, &screen});
    screen.purgeFn = [&screen] {
        Util::debug("purging {0}", screen.node().name());
        screen.node().destroy();
    };
    // A frame hears of its push before it is shown, and has to be set up by then.
    screen.setActive(true);
    screen.setActive(false);
}
