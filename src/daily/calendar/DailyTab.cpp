/*
 * Shows today's date in the mode's colour and draws it again after each overview reply. `load`
 * must come before any `sync`, which dereferences `po`.
 */
#include "daily/calendar/DailyTab.h"

#include "core/settings/FirebaseAbTest.h"
#include "daily/DailyServices.h"
#include "daily/LeaderboardOverview.h"
#include "puzzle/PuzzleOption.h"

void DailyTab::load(PuzzleOption& option) {
    po = &option;
    // A hidden tab does not connect yet; `onEnable` does it once the tab appears.
    if (activeInHierarchy()) watchOverview();
    sync();
}

void DailyTab::onEnable() {
    FirebaseAbTest::current().isBaseline() ? watchOverview() : setActive(false);
}

void DailyTab::watchOverview() {
    // Dropping the old connection first leaves just one, to the current option's overview.
    watching_.revoke();
    if (po && po->dailyOverview) po->dailyOverview->delOnDownloadDone.connect(watching_, [this](bool) { sync(); });
}

void DailyTab::sync() {
    remaining = 0;
    txtDay.setText(daily::dateText(daily::today(), "dd"));
    txtDate.setText(daily::dateText(daily::today(), "dMMMMy"));
    const Color color = po->themeForLobby->color;
    txtDay.setColor(color);
    imgDate.setColor(color);
    imgArrow.setColor(color);
    syncRemaining();
}

void DailyTab::syncRemaining() {
    constexpr int kMostShown = 5;
    imgBadge.setActive(remaining > 0);
    // A count of 5 reads "5", and 6 reads "5+".
    txtBadge.setText(remaining > kMostShown ? std::to_string(kMostShown) + "+" : std::to_string(remaining));
}
