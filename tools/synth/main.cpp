// lumigrid-synth: writes the game's effects and music as WAV files. The build runs it.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "synth/Sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: lumigrid-synth OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ignored;
    // A folder that could not be made shows up below, when the first file fails to open.
    std::filesystem::create_directories(folder, ignored);

    for (const auto group : {synth::effects, synth::wordFoundTones, synth::music}) {
        for (const synth::Clip& clip : group()) {
            const std::filesystem::path file = folder / (clip.name + ".wav");
            // The flush pushes the bytes out before the stream is tested, so a failed write, as on
            // a full disk, is noticed too.
            if (std::ofstream(file, std::ios::binary) << clip.track.toWav() << std::flush) continue;
            std::cerr << "Cannot write " << file.string() << '\n';
            return 1;
        }
    }
    return 0;
}
