/*
 * Writes each monthly prize into its place on the screen and reports the opening and the closing
 * to analytics.
 */
#include "daily/leaderpoints/GlobalPrizes.h"

#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/rules/MonthlyContest.h"
#include "services/Analytics.h"

GlobalPrizes::GlobalPrizes() {
    Ext::onClickAdd(find<Button>("btnClose"), [this] { hide(); });
}

void GlobalPrizes::load() {
    Analytics::evGlobalShow("Open", "Prizes");
    int place = 0;
    for (const int coins : daily::kMonthlyPrizes) {
        // The place is raised before use, so the first prize goes to place1/txtPrize; each prize
        // needs such a node.
        find<Text>(Util::format("place{0}/txtPrize", ++place)).setText(Ext::tr("GLOBALPRIZES#{0} gold coins", coins));
    }
}

void GlobalPrizes::hide() {
    Analytics::evGlobalShow("Close", "Prizes");
    asFramePop();
}
