// The local player: a profile with its statistics, achievement progress and onboarding flags, stored as "user-data".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/progression/Milestone.h"
#include "core/records/ProgressView.h"
#include "core/records/SlimUser.h"
#include "core/records/Stats2.h"

struct DailyQuest;

/// Whatever changes in the controller's record is saved at the end of that frame (see `saveIfChanged`) and is on disk
/// once the store's writer has caught up, so callers need `toPrefs` only when they want the text, or the save at once.
class FatUser : public SlimUser {
public:
    /// The import of the earlier version's settings has been tried.
    bool _giderosRecovered = false;
    /// That import found a file.
    bool _giderosUser = false;
    bool _introShown = false;
    bool _isClassicTutorialCompleted = false;
    Stats2 stats2;
    std::vector<Milestone> milestones2;
    /// UTC seconds of the last sync with the cloud copy.
    std::int64_t epoch = 0;
    /// Set by the controller on its own record.
    ProgressViewLink view;

    bool giderosRecovered() const { return _giderosRecovered; }
    void giderosRecovered(bool value) { change(_giderosRecovered, value); }
    bool giderosUser() const { return _giderosUser; }
    void giderosUser(bool value) { change(_giderosUser, value); }
    bool introShown() const { return _introShown; }
    void introShown(bool value) { change(_introShown, value); }
    bool isClassicTutorialCompleted() const { return _isClassicTutorialCompleted; }
    void isClassicTutorialCompleted(bool value) { change(_isClassicTutorialCompleted, value); }

    std::string toJson() const;
    /// Only reads. None when the text is not a JSON object; members that are absent or of the wrong type are left new.
    static std::optional<FatUser> parse(std::string_view json);
    /// `parse`, ready to be used and shown. None for an empty text too, so that a bad download is never taken for a
    /// new player.
    static std::optional<FatUser> tryFromJson(std::string_view json, bool includeMilestones, bool useCachedImage);
    /// A new record when the text is empty or unreadable.
    static FatUser fromJson(std::string_view json, bool includeMilestones, bool useCachedImage);
    /// Loads the stored record and counts a launch. An unreadable one is set aside under a key of its own.
    static FatUser fromPrefs();
    /// Saves the record (see `Prefs::save`) and returns its text.
    std::string toPrefs();
    /// Saves when any stored member differs from the last save. The controller calls it at the end of every frame.
    void saveIfChanged();

    void syncEpoch();
    /// Merges a cloud copy that is newer (or `forced`), then saves. Name, ids, picture, language and flags stay local.
    void pickMostRecentButRespectLocal(const FatUser& cand, bool forced);

    // Both return the new balance, which never drops below zero.
    std::uint32_t addCoins(std::uint32_t amount, std::string_view reason = {}, std::string_view itemid = {});
    std::uint32_t useCoins(std::uint32_t amount, std::string_view reason = {}, std::string_view gametype = {});

    void syncMultiplayerWins();
    void syncMultiplayerStats() override { syncMultiplayerWins(); }

    // Level-ups and achievements. What they show, `view` shows.
    void onLevelUp() override;
    void onLevelUpGroupG() override;
    void levelUp();
    void levelUpGroupG();
    void evaluateMilestones();
    void checkAchievements();
    void checkAchievementsByCategory(Milestone::Category category);
    void showAchivementPopupForDailyQuest(const DailyQuest& quest) const;

    /// The text of both statistics trees as last saved, and the counters' revision and tree sizes it was written at.
    /// Most saves change coins, experience or flags alone, and the trees are nearly all of a long-played record.
    struct SavedTrees {
        std::uint64_t revision = 0;
        std::size_t sizes[2] = {};
        std::string text[2];
        bool valid = false;
    };

private:
    void prepare(bool includeMilestones, bool useCachedImage);
    std::uint64_t fingerprint() const;
    /// `toJson`, taking the trees' text from `savedTrees_` while no counter has changed since, and keeping it there.
    std::string toJsonReusingTrees();

    std::uint64_t savedFingerprint_ = 0;
    SavedTrees savedTrees_;
};
