/*
 * Shows a daily result with its experience, and shares it as a link. share() takes a screenshot
 * and uploads it, and postShare passes on the address that comes back. The bar starts to rise
 * after presentDaily, when the dialog is showing.
 */
#include "board/results/PopupGameResultDaily.h"

#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "services/social/FacebookUtil.h"

PopupGameResultDaily::PopupGameResultDaily() {
    Ext::onClickAdd(btnShare, [this] { share(); });
}

void PopupGameResultDaily::load(const Puzzle& puzzle, const FatUser& fu, float dxp) {
    offerShare(true);
    experience.showLevel(fu.level());
    presentDaily(puzzle);
    experience.riseInTwoLegs(fu, dxp);
}

// Switches the button and its icon together. The picture names come from the dialog node's own
// data, so its definition must carry both keys.
void PopupGameResultDaily::offerShare(bool offered) {
    btnShare.setInteractable(offered);
    fshareImage.setPicture(std::string(node().data(offered ? "before-share" : "after-share")));
}

void PopupGameResultDaily::share() {
    offerShare(false);
    main().screenshot(*this, [this](std::string png) {
        // Only now, or the spinner would be in the picture.
        hierarchy().busyIndicator().show();
        main().db->uploadScreenshot(*this, std::move(png), postShare);
    });
}

void PopupGameResultDaily::postShare(const std::optional<std::string>& url) {
    // Comes before the checks, so the indicator also goes away when the upload has brought no
    // address.
    hierarchy().busyIndicator().hideChecked();
    if (!url || url->empty() || !main().fu) return Util::warn("unable to share....");
    main().fu->shareLink(*url);
}
