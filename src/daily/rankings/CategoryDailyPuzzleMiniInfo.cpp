/*
 * Fills one mode's tile from the card that the daily tab has for the same date and type. An
 * unsolved puzzle gets a play button that hands over to that card; a solved one gets a disabled
 * button and the player's time, which is requested from the backend.
 */
#include "daily/rankings/CategoryDailyPuzzleMiniInfo.h"

#include "core/Main.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/DailyServices.h"
#include "daily/tab/CategoryLeaderboardItem.h"
#include "daily/tab/DailyTabHandler.h"
#include "engine/templates/Templates.h"
#include "puzzle/PuzzleOption.h"
#include "services/Analytics.h"

void CategoryDailyPuzzleMiniInfo::Load(const engine::Lifetime& opening, engine::DateTime date, DailyTabHandler& handler,
                                       std::function<void()> actionAfterClick) {
    CategoryLeaderboardItem* card = handler.GetCategoryLeaderboardItem(date, leaderboardType);
    // Without a card there is no mode or state to show, so the tile stays as it was.
    if (!card) return Util::err("Problem with loading data!");
    txtMode.setText(card->spec.trNameCapital());
    imgMode.setPicture(card->spec.theme->flatIcon);

    const bool completed = card->IsCompleted(date);
    actionButton.setInteractable(!completed);
    bg.setColor(engine::namedColor(node().data(completed ? "complete-color" : "play-color")));
    // The dash holds the place until showOwnTime() has its answer, and stays if the request fails.
    infoText.setText(completed ? "-" : Ext::tr("NOS#Play"));
    if (completed) return showOwnTime(opening, date);

    // Type and callback are captured by value, so the handler does not use this tile, whose screen
    // the callback may close. The callback runs first, before the card starts its action.
    Ext::onClickAdd(actionButton, card->guard([card, type = leaderboardType, after = std::move(actionAfterClick)] {
        after();
        Analytics::DailyTabEvent("clicked_play_from_daily_leaderboard", nameOf(type));
        card->InvokeActionButton();
    }));
}

void CategoryDailyPuzzleMiniInfo::showOwnTime(const engine::Lifetime& opening, engine::DateTime date) {
    const auto arrived = [this](const DBParse::RankSpec& self, const DBParse::Ranks& overall, const DBParse::Ranks&) {
        // No overall ranking means that the request failed, so the score is not read.
        if (!overall) return daily::showUnableToLoad();
        infoText.setText(Util::fmtDurLong(static_cast<int>(self.score)));
    };
    // Each type used for a tile needs a table name, as value() has no fallback.
    main().db->getFriendsRank(opening, arrived, Conf::GetLeaderboardNameByType(leaderboardType).value(),
                              Ext::languageCode(), date);
}
