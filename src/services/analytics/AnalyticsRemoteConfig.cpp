// Fetches the remote configuration, copies it into the A/B values and checks for a newer version of the game.
#include <algorithm>
#include <vector>

#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "services/Analytics.h"
#include "services/analytics/AnalyticsServices.h"

using engine::TimeSpan;

namespace {

// FetchDataAsync picks between these two by whether there is a network at the moment of the call.
constexpr TimeSpan kCacheExpiry{12 * TimeSpan::kHour};
constexpr TimeSpan kCacheExpiryOffline{15 * TimeSpan::kDay};

// These three keys are read as text, and initRemoteConfig gives each a default.
constexpr const char* kMinVersionKey = "min_version_android";
constexpr const char* kLastVersionKey = "last_version_android";
constexpr const char* kHintCostKey = "hint_cost_android";

// A name that matches no group, such as one this build does not know, puts the player in Baseline.
FirebaseAbTest::ABTestGroups groupOf(const std::string& name) {
    using Groups = FirebaseAbTest::ABTestGroups;
    return enumFromName<Groups>(name).value_or(Groups::Baseline);
}

/// Coins are unsigned, so a negative cost is ignored.
int costOr(std::optional<int> cost, int current) {
    // Zero is a valid cost and is taken. With a current cost of 100, a remote -5 or no value
    // leaves 100, and a remote 0 gives 0.
    return cost && *cost >= 0 ? *cost : current;
}

/// A mosaic cost that the server leaves out, or that is no number, reads as 0, as any number without a value does.
int mosaicCost(const RemoteConfig& config, std::string_view key, int current) {
    // Because a missing number has already become 0, the current cost survives only when the
    // server sends a negative one.
    return costOr(config.number(key).value_or(0), current);
}

// Overwrites the switches and groups on each successful fetch. The costs pass their current value
// along, so that a rejected one stays as it was.
void apply(const RemoteConfig& config, FirebaseAbTest& ab) {
    ab.checkHintSystem(config.flag("hint_system_android"));
    ab.checkHintCost(costOr(Ext::asInt(config.text(kHintCostKey), 0), ab.checkHintCost()));
    ab.checkGlobalButton(config.flag("global_button"));
    ab.checkStopTimer(config.flag("timer_stop"));
    ab.checkSBoardSize(config.flag("remoteBoardSize"));
    ab.checkRemoteList(config.flag("remoteNewList"));
    ab.checkRemoteFindWords(config.flag("remoteFindWord"));
    ab.isSubCategoriesShuffled(config.flag("isSubCategoriesShuffled"));
    ab.checkUILayoutTestv1(groupOf(config.text("UILayoutTestv1")));
    ab.isSubCategoryCustomLayoutEnabled(config.flag("isSubCategoryCustomLayoutEnabled"));
    ab.mosaicHintInitialCost(mosaicCost(config, "mosaicHintInitialCost", ab.mosaicHintInitialCost()));
    ab.mosaicHintIncrementalCost(mosaicCost(config, "mosaicHintIncrementalCost", ab.mosaicHintIncrementalCost()));
    ab.mosaicSpinGroup(groupOf(config.text("MosaicSpinGroup")));
}

// Reads the values back from the A/B object, so it must run after apply to report the groups and
// costs now in force.
void sendUserProperties(const FirebaseAbTest& ab) {
    const auto send = [](const char* name, const FormatArg& value) { Analytics::sendUserProperty(name, value.text()); };
    send("UILayoutGroupTestv1", ab.checkUILayoutTestv1());
    send("SubCategoryCustomLocked", ab.isSubCategoryCustomLayoutEnabled());
    send("MosaicHintInitial", ab.mosaicHintInitialCost());
    send("MosaicHintIncremental", ab.mosaicHintIncrementalCost());
    send("MosaicSpinGroup", ab.mosaicSpinGroup());
}

void checkForUpdate(AnalyticsServices& services) {
    const std::string latest = services.remoteConfig.text(kLastVersionKey);
    const std::string required = services.remoteConfig.text(kMinVersionKey);
    Util::debug("checking force update last:{0} min:{1} app:{2}", latest, required, services.appVersion);

    // An empty remote version never counts as newer.
    const auto isNewer = [&services](const std::string& version) {
        return !version.empty() && Analytics::versionGreater(version, services.appVersion);
    };
    // The required version decides first. With the app at 5.1, a minimum of 5.2 forces the update;
    // a minimum of 5.0 with a latest of 5.3 only offers it.
    const bool forced = isNewer(required);
    if (!forced && !isNewer(latest)) {
        // The exchange marks the offer as made even when no callback is set, so onUpdateAvailable
        // must be in place before the first evaluation that finds a newer version. Later
        // evaluations do not offer again.
        Util::debug("checking force update - no change");
    } else if (!std::exchange(services.updateOffered, true) && services.onUpdateAvailable) {
        services.onUpdateAvailable(forced);
    }
}

// Only a success applies anything; after a throttled or failed fetch the A/B values stay as they
// are.
void FetchComplete(const RemoteConfig& config, RemoteConfig::Status status) {
    Util::debug(status == RemoteConfig::Status::success ? "Fetch completed." : "Fetch encountered an error.");
    switch (status) {
        case RemoteConfig::Status::success:
            Util::debug("Remote data loaded and ready (last fetch time {0}).", config.fetchTime().toIso());
            Analytics::evalRemoteConfig();
            break;
        case RemoteConfig::Status::throttled: Util::log("Fetch throttled until the next launch."); break;
        case RemoteConfig::Status::failure: Util::log("Fetch failed."); break;
    }
}

std::vector<int> versionParts(std::string_view version) {
    std::vector<int> parts;
    // "5.12.0" gives 5, 12 and 0. The min turns a missing dot into the end of the text, and the
    // step past that end stops the loop. An empty version still gives one part, and a trailing dot
    // adds one.
    for (std::size_t start = 0; start <= version.size();) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        parts.push_back(Ext::asInt(version.substr(start, end - start), 0));
        start = end + 1;
    }
    return parts;
}

}  // namespace

void Analytics::initRemoteConfig() {
    AnalyticsServices* services = AnalyticsServices::current();
    if (!services) return;
    // A switch that has no value reads as false, so only the texts need defaults.
    services->remoteConfig.setDefaults({{kMinVersionKey, "5.0"}, {kLastVersionKey, "5.0"}, {kHintCostKey, "100"}});
    FetchDataAsync();
}

void Analytics::FetchDataAsync() {
    AnalyticsServices* services = AnalyticsServices::current();
    if (!services) return;
    Util::debug("Fetching data...");
    RemoteConfig& config = services->remoteConfig;
    // The callback holds a reference to the config inside the services object, so it must not run
    // once that object is gone.
    config.fetch(Util::hasNet() ? kCacheExpiry : kCacheExpiryOffline,
                 [&config](RemoteConfig::Status status) { FetchComplete(config, status); });
}

void Analytics::evalRemoteConfig() {
    AnalyticsServices* services = AnalyticsServices::current();
    if (!services) return;
    Util::debug("Eval RemoteConfig");
    // The order matters: the values are applied first, then reported as user properties.
    apply(services->remoteConfig, services->abTest);
    sendUserProperties(services->abTest);
    checkForUpdate(*services);
}

bool Analytics::versionGreater(std::string_view a, std::string_view b) {
    const std::vector<int> partsA = versionParts(a);
    const std::vector<int> partsB = versionParts(b);
    // Compares number by number from the left, so 5.10 is greater than 5.9, which a comparison of
    // texts would reverse. Equal versions give false. Versions with different numbers of parts are
    // not compared: 5.1 against 5.0.3 is logged and gives false, so remote versions need as many
    // parts as the app's own.
    if (partsA.size() == partsB.size()) return partsA > partsB;
    Util::log("corrupt version numbers [{0}] and [{1}]", a, b);
    return false;
}
