#include "core/dialogs/PopupMsg.h"

#include "core/Hierarchy.h"
#include "core/dialogs/Popup.h"
#include "core/util/Ext.h"

void PopupMsg::onCreate() {
    Ext::onClickAdd(btn, hideAnimated);
}

void PopupMsg::load(const std::string& message) {
    const bool isUp = activeInHierarchy();
    txt.setText(isUp ? message + "\n\n" + txt.text() : message);
    // A dialog that is sliding out comes back, or the message would never be read.
    if (!isUp || hierarchy().popup->hiding()) showAnimated();
}
