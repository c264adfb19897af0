/*
 * Shows the day's quests as rows and pays out the claimed ones, while the QuestBook keeps the
 * rules and the stored progress. Opening the screen takes the day's difficulties, starts over if
 * the date has changed, and then builds the rows anew. A won round goes through the book too,
 * without touching the rows.
 */
#include "daily/quests/PopupDailyQuest.h"

#include <algorithm>

#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/quests/DailyQuestItem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "services/Analytics.h"
#include "services/EarnCoin.h"

namespace {

/// A claimed row stays until its coins have flown.
constexpr float kSecondsUntilRowGoes = 3.5f;

engine::DateTime now() {
    return engine::platform().clock().localNow();
}

}  // namespace

void PopupDailyQuest::onAsFramePush(bool /*byPop*/) {
    load();
    Analytics::evQuestShow("Open");
}

void PopupDailyQuest::load() {
    Util::debug("daily quest load");
    setRemoteValues();
    book_.calculateExpireForQuests(now());
    instanFabItem();
    // Comes last because it looks at which of the new rows are active.
    showExplanationWhenAllClaimed();
}

void PopupDailyQuest::setRemoteValues() {
    book_.setRemoteValues(now());
}

void PopupDailyQuest::afterGameQuest(PuzzleMode mode, Difficulty difficulty) {
    // The book also handles a change of date here, so a round counts for the right day even if the
    // screen has not been opened.
    for (const Quest& completed : book_.countWin(mode, difficulty, now())) {
        main().me->showAchivementPopupForDailyQuest(completed);
    }
}

void PopupDailyQuest::instanFabItem() {
    tabQuests.destroyChildren();
    for (const Quest& quest : book_.quests()) {
        auto& row = tabQuests.make<DailyQuestItem>("daily/PopupDailyQuest#DailyQuestItem");
        row.node().setName(quest.key);
        row.load(quest);
        // The quest is captured by copy, so the button claims the quest with the difficulty that
        // its row shows, even if the book's difficulties are set again later.
        Ext::onClickAdd(row.btnTake, [this, quest, &row] { giveGiftToUser(quest, row); });
    }
}

void PopupDailyQuest::giveGiftToUser(const Quest& quest, DailyQuestItem& row) {
    // Must come before any payment: it refuses a quest that is not done or already claimed, so no
    // coins are paid twice.
    if (!QuestBook::claim(quest)) return;
    // This saves the claim together with the coins that it is owed.
    hierarchy().earnCoin().managedLoad(row.btnCoin, nullptr, quest.prize(), Main::syncCoinDisplay, true);

    main().db->questToAnalytic(main().me->lang());
    Analytics::evGlobalClaim(nameOf(quest.difficulty));
    Analytics::evQuestClaim(nameOf(quest.difficulty));
    EarnCoin::report(quest.prize(), "QuestGift");
    Util::debug("daily quest -- : {0}", Prefs::dailyQuestCount());
    // The claim has already lowered the count, so the last quest of the day brings it to 0 here.
    if (Prefs::dailyQuestCount() <= 0) Analytics::AllQuestsCompleted();

    row.showClaimed();
    row.after(kSecondsUntilRowGoes, [this, &row] {
        // Hidden before the check below, which would otherwise still find this row active and keep
        // the explanation away.
        row.setActive(false);
        showExplanationWhenAllClaimed();
    });
}

void PopupDailyQuest::showExplanationWhenAllClaimed() {
    const bool rowsLeft = std::ranges::any_of(tabQuests.children(), &Node::activeSelf);
    // The count reaches 0 as soon as the last quest is claimed, but its row stays a few seconds
    // longer; the panel waits for both.
    pnlAllClaimed.setActive(Prefs::dailyQuestCount() <= 0 && !rowsLeft);
}
