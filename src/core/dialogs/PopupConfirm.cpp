/*
 * Fills in the texts, keeps the callback and shows the dialog, and on a press hides it before
 * calling back.
 */
#include "core/dialogs/PopupConfirm.h"

#include "core/util/Ext.h"

void PopupConfirm::onCreate() {
    Ext::onClickAdd(btnConfirm, [this] {
        hideAnimated();
        // Runs a copy, because the callback may load this dialog again and replace onConfirm.
        if (const auto confirmed = onConfirm) confirmed();
    });
}

void PopupConfirm::load(const std::string& upper, const std::string& lower, const std::string& label,
                        std::function<void()> confirmed) {
    onConfirm = std::move(confirmed);
    txtUpper.setText(upper);
    txtLower.setText(lower);
    txtLower.setActive(!lower.empty());
    btnConfirm.label().setText(label);
    showAnimated();
}
