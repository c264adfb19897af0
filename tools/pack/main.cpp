// lumigrid-pack: checks the sources under content/ and packs them for the game. The build runs it.
#include <map>
#include <string_view>

#include "engine/base/Log.h"
#include "pack/Assets.h"
#include "pack/Job.h"
#include "pack/Languages.h"

// Exits with 2 for wrong arguments, 1 when the step did not finish or left faults, and 0
// otherwise.
int main(int argc, char** argv) {
    const std::map<std::string_view, void (*)(pack::Job&)> steps{
        {"assets", pack::packAssets},
        {"languages", pack::packLanguages},
    };

    // The count is tested first, so argv[1] is there to look up, and at() below cannot miss.
    if (argc != 4 || !steps.contains(argv[1])) {
        engine::log::error("Usage: lumigrid-pack assets|languages SOURCE_ROOT OUTPUT_FOLDER");
        return 2;
    }
    engine::log::consoleLevel(engine::log::Level::Warning);
    pack::Job job(argv[2], argv[3]);
    const bool finished = engine::log::guarded("lumigrid-pack", [&] { steps.at(argv[1])(job); });
    for (const std::string& fault : job.faults()) engine::log::error("{}", fault);
    return finished && job.faults().empty() ? 0 : 1;
}
