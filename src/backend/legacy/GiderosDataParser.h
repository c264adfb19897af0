// Reads the settings file that the earlier version of the game left in the data folder.
#pragma once

#include <optional>
#include <string_view>

#include "backend/legacy/GiderosCacheDataModel.h"

class GiderosDataParser {
public:
    GiderosDataParser() = delete;

    static constexpr const char* GIDEROS_DATA_PATH = "settings";

    /// Reads the file, which stays where it is, and writes its best times into `stats`. `subCategories` holds the
    /// known sub-category keys, one a line. A missing or broken file gives none and leaves `stats` alone.
    static std::optional<GiderosCacheDataModel> GetCache(Stats2& stats, std::string_view subCategories);

    /// The same for the file's text.
    static std::optional<GiderosCacheDataModel> parse(std::string_view text, Stats2& stats,
                                                      std::string_view subCategories);
};
