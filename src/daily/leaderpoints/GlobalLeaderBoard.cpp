/*
 * Runs each opening as a coroutine that asks for the rankings until they arrive or the attempts
 * run out, then fills a list and the player's own row. Replies write to shared fields, and a set
 * `rankOverGlobal` is the sign that the data is there. The same request brings the gift record,
 * which leads to the prize popup or to an acknowledgement that restarts the monthly points, and
 * the server's date, which feeds the countdown. `hide` cancels the opening and empties the board
 * for the next one.
 */
#include "daily/leaderpoints/GlobalLeaderBoard.h"

#include <array>
#include <cmath>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/CircularAnim.h"
#include "core/dialogs/Popup.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/DailyServices.h"
#include "daily/leaderpoints/GlobalBoardInfoScreen.h"
#include "daily/leaderpoints/GlobalLeaderList.h"
#include "daily/rankings/RankRow.h"
#include "daily/rules/MonthlyContest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "lobby/prizes/PopupClaimGift.h"
#include "services/Analytics.h"

namespace {

constexpr int kRequests = 6;
constexpr double kCheckSeconds = 2;
constexpr Color kWipeColor = Color::rgb(0xC255CC);
constexpr float kWipeCloseSeconds = 0.7f;
constexpr float kWipeOpenSeconds = 0.5f;
constexpr Color kInkOnMedal = Color::rgb(0x6936AB);
constexpr float kIdleTabAlpha = 0.65f;

double realSecondsNow() {
    return engine::platform().clock().realTime();
}

}  // namespace

GlobalLeaderBoard::GlobalLeaderBoard()
    : globalList(attach<GlobalLeaderList>("globalList")),
      monthlyList(attach<GlobalLeaderList>("monthlyList")),
      pnlLower(attach<RankRow>("pnlLower", "Point", "Player")) {
    Ext::onClickAdd(find<Button>("btnClose"), [this] { hide(); });
    Ext::onClickAdd(find<Button>("btnInfo"), [this] { toInfoScreen(); });
    Ext::onClickAdd(btnGlobal, [this] { showBoard(true); });
    Ext::onClickAdd(btnMonthly, [this] { showBoard(false); });
    clear();
}

// Reads both totals from the preferences as it runs, so a changed total must be stored before the
// call.
void GlobalLeaderBoard::setGlobalBoard() {
    const FatUser& me = *main().me;
    main().retryFailedLogin();
    main().db->setScoreGlobalLeaderBoard(*this, {}, me.lang(), me.nameForMultiplayer(), me.avatar().asDBInfo(),
                                         Prefs::globalLDPoint(), Prefs::globalLanguagePoint(), me.level());
    Util::debug("set globalboard");
}

void GlobalLeaderBoard::load() {
    // During the closing wipe a new opening would be emptied by the callback that `hide` has
    // pending.
    if (closing_ || !activeInHierarchy()) return;
    hierarchy().busyIndicator().show();
    Analytics::evGlobalShow("Open", "Main");
    giftHandled_ = false;
    sync_.stop();
    sync_ = start(corSync());
}

Routine GlobalLeaderBoard::corSync() {
    // Six requests two seconds apart give up after about 12 seconds. The data is looked at only
    // after each wait, so a reply that takes 0.3 seconds is displayed at 2. Earlier requests stay
    // open, so more than one may answer.
    for (int request = 0; request < kRequests && !rankOverGlobal; ++request) {
        syncfonk();
        co_await engine::seconds(kCheckSeconds);
    }
    hierarchy().busyIndicator().hideChecked();
    rankOverGlobal ? showBoard(true) : daily::showUnableToLoad();
}

void GlobalLeaderBoard::syncfonk() {
    const auto onRows = [this](auto self, auto overall, auto ofLanguage, auto selfOfLanguage) {
        // Both lists are stored or neither, which is why the rest of the class tests
        // `rankOverGlobal` alone before it dereferences `rankLanguage`.
        if (!overall || !ofLanguage) return;
        rankSelf = std::move(self);
        rankOverGlobal = std::move(overall);
        rankLanguage = std::move(ofLanguage);
        rankSelfLang = std::move(selfOfLanguage);
    };
    main().db->getGlobalBoardRank(
        opening_, onRows, [this](const DBParse::UserGiftSpec& gift) { handleGift(gift); }, main().me->lang(),
        [this](const std::string& date) { calculateRemainingTime(date); });
}

void GlobalLeaderBoard::handleGift(const DBParse::UserGiftSpec& gift) {
    // Only the first gift record of an opening is acted on; `load` clears the flag for the next.
    if (std::exchange(giftHandled_, true)) return;
    // With no claim mark at all the claim is sent without a callback, and the monthly total stays
    // as it is.
    if (gift.isClaimed.empty()) return main().db->setClaim(*this, {});
    Util::debug("getglobalranked isClaimed : {0} , isgift : {1}", gift.isClaimed, gift.gift);
    if (gift.isClaimed != "0") return;
    if (gift.gift == "1") {
        hierarchy().popup->popupClaimGift().load(gift.rank);
    } else if (gift.gift == "0") {
        Util::debug("isClaimed : {0}", gift.isClaimed);
        acknowledgeMonth();
    }
}

void GlobalLeaderBoard::acknowledgeMonth() {
    // Bound to the frame and not to `opening_`, so closing the board does not cancel an
    // acknowledgement on its way.
    main().db->setClaim(*this, [this](bool passed) {
        if (passed) return beginMonth();
        // When another frame lies on top, or the board has been left, the failure goes
        // unannounced.
        if (isFrameTop()) daily::showClaimFailed();
    });
}

void GlobalLeaderBoard::beginMonth() {
    // Must precede the upload, which would otherwise send last month's total again.
    Prefs::globalLanguagePoint(0);
    setGlobalBoard();
}

void GlobalLeaderBoard::calculateRemainingTime(const std::string& serverDate) {
    const auto left = daily::timeToMonthEnd(serverDate);
    if (!left) return Util::warn("the board's date is not a date");
    // Keeps the end as a point on the local clock, so one server date is enough for the whole
    // countdown. With the clock at 100 and 3600 seconds left the end is 3700, and at 160 the timer
    // counts 3540.
    monthEndsAt_ = realSecondsNow() + left->totalSeconds();
}

void GlobalLeaderBoard::animateGlobalTimer() {
    // Rounding up shows 0.4 seconds as 1, so zero appears only when the month is over.
    // `monthEndsAt_` must be set, which `onUpdate` checks.
    const auto seconds = static_cast<std::int64_t>(std::ceil(*monthEndsAt_ - realSecondsNow()));
    static constexpr std::array kUnits{"GLOBAL#Days {0}", "GLOBAL#Hours {0}", "GLOBAL#Minutes {0}",
                                       "GLOBAL#Seconds {0}"};
    daily::CountdownUnits units;
    for (std::size_t i = 0; i < units.size(); ++i) units.at(i) = Ext::tr(kUnits.at(i));
    txtTimer.setText(daily::countdownText({seconds * engine::TimeSpan::kSecond}, units));
}

void GlobalLeaderBoard::onUpdate() {
    if (monthEndsAt_ && pnlTimer.activeSelf()) animateGlobalTimer();
    if (hasBackKey()) Util::injectBackButton([this] { hide(); });
}

void GlobalLeaderBoard::showBoard(bool isGlobal) {
    // A tab pressed before the first good reply does nothing, as there is no list to build from.
    if (!rankOverGlobal) return;
    loadBoard(isGlobal);
    loadSelf(isGlobal);
}

void GlobalLeaderBoard::markTab(bool isGlobal) {
    for (Button* tab : {&btnGlobal, &btnMonthly}) {
        // One comparison serves both tabs: for the monthly button the left side is false, which
        // equals `isGlobal` just when the monthly list is chosen.
        const bool chosen = (tab == &btnGlobal) == isGlobal;
        tab->node().find("underline").setActive(chosen);
        tab->label().setAlpha(chosen ? 1 : kIdleTabAlpha);
    }
    globalList.setActive(isGlobal);
    monthlyList.setActive(!isGlobal);
    // Decided only when a tab is marked, so a date that arrives later brings up the timer at the
    // next tab press.
    pnlTimer.setActive(!isGlobal && monthEndsAt_);
}

void GlobalLeaderBoard::loadBoard(bool isGlobal) {
    markTab(isGlobal);
    GlobalLeaderList& list = isGlobal ? globalList : monthlyList;
    // Each list is built once and then only shown or hidden, until `clear` empties it.
    if (list.isBuilt()) return Util::debug(isGlobal ? "alreday crated global board" : "alreday crated Monthly board");
    list.build(isGlobal ? *rankOverGlobal : *rankLanguage, isGlobal ? rankSelf : rankSelfLang, isGlobal);
}

void GlobalLeaderBoard::loadSelf(bool isGlobal) {
    // A copy, because the level may be replaced below for display only.
    DBParse::RankSpecForGlobal self = isGlobal ? rankSelf : rankSelfLang;
    const bool hasMedal = daily::isPrizePlace(self.rank);
    // A rank of 250 without a medal reads "250." on the all-time list and "250" on the monthly
    // one.
    std::string position = Ext::grouped(self.rank) + (isGlobal && !hasMedal ? "." : "");
    // A rank of 0 or less means no place yet: a dash stands for the position, and the level comes
    // from the local player record.
    if (self.rank <= 0) {
        position = "-";
        self.info.level = main().me->level();
    }
    pnlLower.setActive(true);
    pnlLower.show(self.info, true, position, Ext::grouped(self.score) + " LP");
    pnlLower.txtPosition->setColor(hasMedal ? kInkOnMedal : Color::white());
    imgCrownBot.setPicture(hasMedal ? Util::format("daily/medal-{0}", self.rank) : "");
}

// Also run by the constructor, so the first opening starts from the same empty state as later
// ones.
void GlobalLeaderBoard::clear() {
    rankOverGlobal.reset();
    rankLanguage.reset();
    monthEndsAt_.reset();
    globalList.clear();
    monthlyList.clear();
    pnlLower.setActive(false);
    markTab(true);
}

void GlobalLeaderBoard::hide() {
    // The flag stays set until the wipe calls `leave`, and meanwhile further closings, `load` and
    // the info button are ignored.
    if (std::exchange(closing_, true)) return;
    Analytics::evGlobalShow("Close", "Main");
    // Cancelled before the wipe starts, so that no late reply fills the fields again after
    // `clear`.
    opening_.revoke();
    sync_.stop();
    hierarchy().busyIndicator().hideChecked();
    const auto leave = guard([this] {
        closing_ = false;
        clear();
        // Another frame may have come on top during the wipe, and then nothing is popped.
        if (isFrameTop()) asFramePop();
    });
    hierarchy().circularAnim->blink(kWipeColor, leave, {}, kWipeCloseSeconds, kWipeOpenSeconds);
}

void GlobalLeaderBoard::toInfoScreen() {
    // An opening still under way would end beneath the info screen, so the button waits until the
    // routine is done.
    if (closing_ || sync_.running()) return;
    hierarchy().globalInfo().asFramePush();
    hierarchy().globalInfo().load();
}
