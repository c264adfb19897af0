#include "tour/Tour.h"

#include "core/settings/Conf.h"

void PrintTo(const TourCase& tour, std::ostream* out) {
    *out << tour.name();
}

namespace {

/// A tablet has all the room of a phone and more, so unless pictures are wanted it tries only the longest languages.
std::vector<TourCase> tours() {
    std::vector<TourCase> cases;
    for (const std::string& language : Conf::supportedLanguages()) {
        cases.push_back({language, engine::DeviceClass::Phone});
        if (language == "de" || language == "ru" || !TourLive::pictureFolder().empty()) {
            cases.push_back({language, engine::DeviceClass::Tablet});
        }
    }
    return cases;
}

}  // namespace

TEST_P(TourLive, EveryScreenIsWellSet) {
    firstRun();
    lobbies();
    boards();
    menus();
    tutorials();
    rewards();
    notices();
    calendar();
    dailyTab();
    leaderPoints();
    matches();
    EXPECT_EQ(unseenScreens(), std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(All, TourLive, testing::ValuesIn(tours()), [](const auto& tour) { return tour.param.name(); });
