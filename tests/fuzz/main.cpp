// lumigrid-fuzz: libFuzzer's way into the target that LUMIGRID_FUZZ_TARGET names. Run it with scripts/fuzz.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "engine/base/Log.h"
#include "fuzz/Target.h"

namespace {

std::unique_ptr<fuzz::Target> makeTarget() {
    const char* name = std::getenv("LUMIGRID_FUZZ_TARGET");
    // A std::string key cannot be made from null, so an unset variable is looked up as an empty
    // name.
    const auto found = fuzz::targets().find(name ? name : "");
    if (found == fuzz::targets().end()) {
        std::cerr << "lumigrid-fuzz: set LUMIGRID_FUZZ_TARGET to one of:";
        for (const auto& target : fuzz::targets()) std::cerr << ' ' << target.first;
        std::cerr << '\n';
        std::exit(2);
    }
    engine::log::consoleLevel(engine::log::Level::Error);
    return found->second();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made at the first input and kept for the whole process, so its state outlives each input.
    static const std::unique_ptr<fuzz::Target> target = makeTarget();
    // Refusal is no finding; an exception leaves here uncaught and ends the process.
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
