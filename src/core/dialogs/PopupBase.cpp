/*
 * Forwards a dialog's show, hide and state queries to the Popup layer, which alone knows what is
 * current and whether it takes presses.
 */
#include "core/dialogs/PopupBase.h"

#include "core/Hierarchy.h"
#include "core/dialogs/Popup.h"

void PopupBase::showAnimated() {
    hierarchy().popup->showAnimated(*this);
}

void PopupBase::hideAnimated() {
    hierarchy().popup->hideAnimatedLong();
}

bool PopupBase::isInteractable() {
    return hierarchy().popup->interactable();
}

bool PopupBase::isCurrentPopup() const {
    return isInteractable() && hierarchy().popup->currentPopup == this;
}
