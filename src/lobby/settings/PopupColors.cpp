/*
 * Lets the player switch line colours on and off in a working copy of the colour profile. show
 * takes the copy and builds a swatch for each colour, a press changes the swatch and the copy
 * together, and keepChoice hands the copy back and saves. The close button, the back key and the
 * background all lead to keepChoice.
 */
#include "lobby/settings/PopupColors.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/util/Ext.h"

namespace {

constexpr float kUntickedScale = 0.6f;

}  // namespace

void ColorSelectionItem::ticked(bool value) {
    imgTick.setActive(value);
    img.node().setScale(value ? 1 : kUntickedScale);
}

void PopupColors::onCreate() {
    Ext::onClickAdd(find<Button>("btnClose"), [this] { hide(); });
}

void PopupColors::show() {
    profile = hierarchy().colors->currentColorProfile();
    Ext::destroyChildren(trStack);
    for (std::size_t index = 0; index < profile.colors.size(); ++index) addSwatch(index);
    showAnimated();
}

void PopupColors::addSwatch(std::size_t index) {
    auto& swatch = trStack.make<ColorSelectionItem>("lobby/PopupColors#Swatch");
    swatch.node().setName("color" + std::to_string(index));
    swatch.img.setColor(profile.colors[index]);
    // enabled runs parallel to colors, so one index serves both.
    swatch.ticked(profile.enabled[index]);
    Ext::onClickAdd(swatch.btn, [this, &swatch, index] {
        swatch.ticked(!swatch.ticked());
        profile.enabled[index] = swatch.ticked();
    });
}

void PopupColors::hide() {
    keepChoice();
    hideAnimated();
}

void PopupColors::keepChoice() {
    hierarchy().colors->currentColorProfile(profile);
    main().saveState();
}
