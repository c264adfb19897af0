/*
 * Puts the hint under the busy indicator's node; its button just cancels the login, and the check
 * in each update removes the hint once the wait has ended.
 */
#include "services/social/BrowserLoginHint.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "services/social/FacebookUtil.h"

void BrowserLoginHint::show() {
    hierarchy().busyIndicator().node().make<BrowserLoginHint>("services/BrowserLoginHint");
}

void BrowserLoginHint::onCreate() {
    Ext::onClickAdd(btnCancel, [] {
        if (main().fu) main().fu->cancelLogin();
    });
}

void BrowserLoginHint::onUpdate() {
    if (!main().fu || !main().fu->waitingForBrowser()) node().destroy();
}
