// The lobby's page of daily puzzles: a strip of the last 30 days, four cards for each, and the day's cumulative
// ranking.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MonoBehave.h"
#include "daily/tab/DailyTabDayDataContainer.h"
#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "engine/ui/ScrollView.h"

class CumulativeLeaderboardButton;
class DailyTabCalendarDay;
class DailyTabPager;
class LeaderboardOverview;

class DailyTabHandler : public MonoBehave {
public:
    static constexpr int _gameModeCount = 4;
    static constexpr const char* _scorePrefKey = "DailyCumulativeScore";

    DailyTabHandler();

    /// The pages have been built, though perhaps for another day or language.
    bool IsInitialized = false;
    engine::Signal<engine::DateTime> onCalendarDayItemClicked;
    /// A posted time has changed one of the tables.
    engine::Signal<> onLeaderboardsRefreshed;

    /// Downloads the five overviews and builds the pages.
    void Init();
    /// The pages are those of today and of the current language.
    bool isUpToDate() const;
    /// Builds the pages again behind the busy indicator, and calls `ready` if that succeeds. Guard it with its owner.
    void rebuild(std::function<void()> ready);
    /// Builds the pages that the lobby asked for but that could not be built without the login, which sums up the
    /// finished days that were never posted without waiting for the player to open the tab.
    void loggedIn();

    void OnDailyTabOpened();
    void OnCalendarDaySelected(engine::DateTime date);
    /// Null for a date that has no page.
    CategoryLeaderboardItem* GetCategoryLeaderboardItem(engine::DateTime date, LeaderboardTypes type) const;
    int GetDailyPuzzleProgressCount(engine::DateTime date) const;
    /// The day of the last page. After midnight it is no longer the clock's.
    engine::DateTime newestDay() const { return newestDay_; }

    // The sum of a day's four times (DailyTabSums.cpp)
    static std::string CreatePrefsKey(const std::string& key, engine::DateTime date);
    /// After a win: posts the day's sum if all four puzzles are won and it has not been posted.
    void CheckIncompleteDailyPuzzlesProgress(engine::DateTime date);
    /// The same for every day.
    void CheckIncompleteDailyPuzzlesProgress();

private:
    using Overviews = std::map<LeaderboardTypes, std::shared_ptr<LeaderboardOverview>>;
    struct Sum;

    void onResize() override;

    void download();
    void downloadFailed();
    void build(const Overviews& overviews);
    void buildCards();
    void buildStrip();
    void SnapScrollers(int dayIndex);
    void turnPage(int pages);
    int indexOf(engine::DateTime date) const { return (newestDay_ - date.date()).days(); }
    const DailyTabDayDataContainer* pageOf(engine::DateTime date) const;

    void sumUp(engine::DateTime date, bool afterWin);
    void SetDailyPuzzleProgress(Sum& sum, std::optional<std::int64_t> score);
    void PostComplete(const Sum& sum);

    DailyTabPager& dailyPuzzleScroll;
    engine::ScrollView& calendarScroll = find<engine::ScrollView>("calendarScroll");
    CumulativeLeaderboardButton& cumulativeLeaderboardButton;
    Node& _dailyTabIsLockedPopUp = find("dailyTabIsLockedPopUp");

    /// The overviews that the pages were built from, the cumulative one too.
    Overviews DailyPuzzleLeaderboards;
    /// Both by days before the newest.
    std::vector<DailyTabDayDataContainer> _dailyTabDayDataContainerDictionary;
    std::vector<DailyTabCalendarDay*> stripDays_;
    engine::DateTime newestDay_;
    int selectedDay_ = 0;
    bool _isFirstOpen = true;

    engine::DateTime builtOn_;
    std::string builtLanguage_;
    /// Owns the downloads of one build.
    engine::Lifetime downloads_;
    int _loadingLeaderboardCount = 0;
    /// Set while the player waits for the build.
    std::function<void()> whenReady_;
    /// The lobby has asked for the pages.
    bool wanted_ = false;
    /// The keys of the sums that are being fetched or posted.
    std::set<std::string> sumsUnderWay_;
};
