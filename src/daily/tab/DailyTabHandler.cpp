/*
 * Downloads the overviews of the daily modes and the cumulative ranking, builds a page of cards
 * for each day and a calendar strip from them, and keeps the two in step. A build happens only
 * when the last download has arrived and all the overviews hold data; until then the old content
 * stays. Taps and swipes both end in OnCalendarDaySelected, which moves the scrollers and updates
 * the cards and the cumulative button. Day indices count back from the newest day, which is 0.
 */
#include "daily/tab/DailyTabHandler.h"

#include <algorithm>
#include <cmath>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/DailyServices.h"
#include "daily/LeaderboardOverview.h"
#include "daily/tab/CategoryLeaderboardItem.h"
#include "daily/tab/CumulativeLeaderboardButton.h"
#include "daily/tab/DailyTabCalendarDay.h"
#include "daily/tab/DailyTabPager.h"
#include "daily/tab/DailyTabUnlockPopUp.h"
#include "engine/anim/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "lobby/newLobby.h"
#include "lobby/tabs/DailyTabWarningIndicator.h"
#include "puzzle/Logic.h"
#include "services/Analytics.h"

namespace {

constexpr int kDays = Conf::dailyTabDayCount;
/// The strip also has tomorrow.
constexpr int kStripDays = kDays + 1;
constexpr int kStripDaysInView = 5;
constexpr int kStripMiddleDay = 14;
constexpr float kSnapSeconds = 0.2f;

void glide(engine::ScrollView& view, float position) {
    // A glide still running would go on setting the position against the new one. The new glide
    // starts from wherever the old one stopped.
    engine::tween::kill(view.node());
    engine::tween::run(view.node(), kSnapSeconds, [&view, from = view.normalizedPosition(), position](float k) {
        view.setNormalizedPosition(std::lerp(from, position, k));
    });
}

void setCellWidth(engine::ScrollView& view, float width) {
    auto& grid = view.content().require<engine::GridLayout>();
    grid.setCellSize({width, grid.cellSize().y});
}

}  // namespace

DailyTabHandler::DailyTabHandler()
    : dailyPuzzleScroll(attach<DailyTabPager>("dailyPuzzleScroll")),
      cumulativeLeaderboardButton(attach<CumulativeLeaderboardButton>("cumulativeLeaderboardButton", *this)) {
    _dailyTabIsLockedPopUp.add<DailyTabUnlockPopUp>();
    dailyPuzzleScroll.swiped.connect(*this, [this](int pages) { turnPage(pages); });
}

void DailyTabHandler::onResize() {
    // A page of cards fills the whole width and a strip day a fifth of it: at 1000 wide, 1000 and
    // 200.
    const float width = node().size().x;
    setCellWidth(dailyPuzzleScroll, width);
    setCellWidth(calendarScroll, width / kStripDaysInView);
}

void DailyTabHandler::Init() {
    // Lets a later login start the download by itself if this one cannot succeed yet.
    wanted_ = true;
    // A player waiting for the tab is let go, or the busy indicator would stay.
    if (std::exchange(whenReady_, nullptr)) hierarchy().busyIndicator().hideChecked();
    download();
}

bool DailyTabHandler::isUpToDate() const {
    // A new date or another language makes the built tab stale, even though it is complete.
    return IsInitialized && builtOn_ == daily::today() && builtLanguage_ == Ext::languageCode();
}

void DailyTabHandler::rebuild(std::function<void()> ready) {
    whenReady_ = std::move(ready);
    // Shown before the download, which can fail at once and then has to hide it again.
    hierarchy().busyIndicator().show();
    main().retryFailedLogin();
    // Empty overviews, or a failed download would pass the old days off as new.
    main().initLeaderboard();
    download();
}

void DailyTabHandler::loggedIn() {
    // A waiting callback means that a rebuild is already under way, and a second download would
    // revoke its replies.
    if (wanted_ && !IsInitialized && !whenReady_ && Util::hasNet()) download();
}

void DailyTabHandler::download() {
    // Late replies to an earlier download must not count against the new one.
    downloads_.revoke();
    Overviews overviews{{LeaderboardTypes::cumulative, std::make_shared<LeaderboardOverview>()}};
    for (int value = 0; value < _gameModeCount; ++value) {
        const auto type = static_cast<LeaderboardTypes>(value);
        const PuzzleOption* option = hierarchy().logic->puzzleSpecByType(type);
        // The login has not answered yet. The tab is built when it does, or when the player opens it.
        if (!option || !option->dailyOverview) return downloadFailed();
        overviews[type] = option->dailyOverview;
    }

    // Set before the first request, since a reply may come at once. With four modes and the
    // cumulative ranking it starts at 5, and the reply that brings it to 0 builds the tab.
    _loadingLeaderboardCount = static_cast<int>(overviews.size());
    // Date and language are those of the start. If midnight passes during the download, isUpToDate
    // compares yesterday with today and reports the tab as stale.
    const auto arrived = [this, overviews, day = daily::today(), language = Ext::languageCode()](bool ok) {
        if (!ok) return downloadFailed();
        if (--_loadingLeaderboardCount > 0) return;
        builtOn_ = day;
        builtLanguage_ = language;
        build(overviews);
    };
    for (const auto& [type, overview] : overviews) overview->downloadDailyTabPuzzle(type, downloads_.guard(arrived));
}

void DailyTabHandler::downloadFailed() {
    // The other replies are dropped, so several failures in one download are handled once.
    downloads_.revoke();
    Util::warn("Something went wrong!");
    // A download of its own accord fails in silence: it may run under the onboarding or the first round. The
    // player hears of it on opening the tab, which tries again.
    if (!std::exchange(whenReady_, nullptr)) return;
    hierarchy().busyIndicator().hideChecked();
    hierarchy().scrollingText().ShowTryAgainLaterPopUp();
}

void DailyTabHandler::build(const Overviews& overviews) {
    // The calendar empties an overview when it opens.
    if (!std::ranges::all_of(overviews, [](const auto& each) { return each.second->hasData(); })) {
        return downloadFailed();
    }
    DailyPuzzleLeaderboards = overviews;
    // The steps from here on depend on each other: the cards read the stored overviews, and the
    // strip's days take their dates from newestDay_ and count the played cards as they are
    // constructed.
    newestDay_ = overviews.at(LeaderboardTypes::classic)->days->front().dt();
    buildCards();
    buildStrip();
    cumulativeLeaderboardButton.Init(overviews.at(LeaderboardTypes::cumulative));
    IsInitialized = true;
    _isFirstOpen = true;
    CheckIncompleteDailyPuzzlesProgress();
    // Cleared before the call, so that the callback may itself ask for another rebuild.
    if (const auto ready = std::exchange(whenReady_, nullptr)) {
        hierarchy().busyIndicator().hideChecked();
        ready();
    }
}

// The grid fills row by row, so each mode is a row and each day a column, the newest on the right.
void DailyTabHandler::buildCards() {
    Node& content = dailyPuzzleScroll.content();
    content.destroyChildren();
    // Also drops the pointers to the cards just destroyed. The outer loop below goes by type, so
    // each day receives its cards in type order, which GetCategoryLeaderboardItem uses as an
    // index.
    _dailyTabDayDataContainerDictionary.assign(kDays, {});
    for (int value = 0; value < _gameModeCount; ++value) {
        const auto type = static_cast<LeaderboardTypes>(value);
        for (int day = kDays - 1; day >= 0; --day) {
            _dailyTabDayDataContainerDictionary[static_cast<std::size_t>(day)].Init(
                content.make<CategoryLeaderboardItem>("daily/DailyTabHandler#Card", Born::active, *this, type,
                                                      DailyPuzzleLeaderboards.at(type), day));
        }
    }
}

void DailyTabHandler::buildStrip() {
    Node& content = calendarScroll.content();
    content.destroyChildren();
    stripDays_.clear();
    for (int offset = 1 - kDays; offset <= 1; ++offset) {
        auto& day = content.make<DailyTabCalendarDay>("daily/DailyTabHandler#Day", Born::active, *this,
                                                      newestDay_.addDays(offset));
        // Dates run from the oldest to tomorrow, but each is put in front, so stripDays_ starts
        // with the newest day and matches the page indices. Tomorrow, at offset 1, is shown but
        // not listed.
        if (offset <= 0) stripDays_.insert(stripDays_.begin(), &day);
    }
}

void DailyTabHandler::OnDailyTabOpened() {
    hierarchy().newLobby->dailyTabIndicator.OnDailyTabOpened();
    _dailyTabIsLockedPopUp.setActive(main().AbTest->isGroupG() &&
                                     main().me->GetGameLevel() < Conf::dailyTabUnlockLevel);
    // Once after each build: cells get their width, both scrollers jump to the newest end, and
    // only then is the newest day chosen, so its glide has little or no way to go.
    if (std::exchange(_isFirstOpen, false)) {
        onResize();
        dailyPuzzleScroll.setNormalizedPosition(1);
        calendarScroll.setNormalizedPosition(1);
        stripDays_.front()->OnClicked();
    }
    Analytics::DailyTabEvent("screen", "daily_tab_opened");
}

void DailyTabHandler::OnCalendarDaySelected(engine::DateTime date) {
    const DailyTabDayDataContainer* page = pageOf(date);
    // A date without a page, such as tomorrow, changes nothing.
    if (!page) return;
    onCalendarDayItemClicked.emit(date);
    selectedDay_ = indexOf(date);
    Analytics::DailyTabEvent("calendar_day_selected", std::to_string(selectedDay_));
    SnapScrollers(selectedDay_);
    cumulativeLeaderboardButton.UpdateDate(date);
    page->OnCalendarDaySelected();
}

void DailyTabHandler::SnapScrollers(int dayIndex) {
    const auto day = static_cast<float>(dayIndex);
    // Position 1 is the right end: day 0 gives 1, and the oldest day, kDays - 1, gives 0.
    glide(dailyPuzzleScroll, 1 - day / (kDays - 1));
    // Day 14 puts the strip at 0.5, and each newer day moves it right by one cell of its scroll
    // range. Near the ends the result would leave 0 to 1, so it is clamped.
    glide(calendarScroll, engine::clamp01(0.5f - (day - kStripMiddleDay) / (kStripDays - kStripDaysInView)));
}

void DailyTabHandler::turnPage(int pages) {
    // Pages to the right are newer and have lower indices: from day 3, one page on is day 2. A
    // swipe past either end keeps the day and only snaps back; otherwise the day is chosen as if
    // tapped.
    const int day = std::clamp(selectedDay_ - pages, 0, kDays - 1);
    day == selectedDay_ ? SnapScrollers(day) : stripDays_.at(static_cast<std::size_t>(day))->OnClicked();
}

const DailyTabDayDataContainer* DailyTabHandler::pageOf(engine::DateTime date) const {
    // A negative index becomes a huge unsigned one, so the single comparison below turns away
    // dates on both sides.
    const auto index = static_cast<std::size_t>(indexOf(date));
    return index < _dailyTabDayDataContainerDictionary.size() ? &_dailyTabDayDataContainerDictionary[index] : nullptr;
}

CategoryLeaderboardItem* DailyTabHandler::GetCategoryLeaderboardItem(engine::DateTime date,
                                                                     LeaderboardTypes type) const {
    const DailyTabDayDataContainer* page = pageOf(date);
    return page ? &page->GetCategoryLeaderboardItem(type) : nullptr;
}

int DailyTabHandler::GetDailyPuzzleProgressCount(engine::DateTime date) const {
    const DailyTabDayDataContainer* page = pageOf(date);
    // Zero for a date without a page, so tomorrow's progress bar stays empty.
    return page ? page->GetProgressCount() : 0;
}
