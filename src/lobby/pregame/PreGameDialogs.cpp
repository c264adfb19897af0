/*
 * Fills and opens the dialog that announces a level, in two variants that differ in their colours
 * and picture. Each variant's load first colours its own widgets from the category's theme and
 * then hands over to the shared show, which fills the texts and opens the dialog. Confirming hides
 * the dialog before the lobby is sent to the progress games.
 */
#include "lobby/pregame/PreGameDialogs.h"

#include "core/Hierarchy.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "lobby/newLobby.h"
#include "lobby/tiles/CategoryItem.h"
#include "puzzle/PuzzleOption.h"

// The two templates name their level text differently, so the subclass passes the name and the
// reference is bound here. The other widgets have the same names in both.
PreGameDialog::PreGameDialog(std::string_view levelName) : levelText(find<Text>(levelName)) {
    Ext::onClickAdd(btnConfirm, [] { toAdventureMode(); });
    Ext::onClickAdd(find<Button>("btnClose"), [] { hide(); });
}

void PreGameDialog::show(int level, const std::string& mainTxt, const std::string& trDesc, const std::string& picture) {
    hierarchy().busyIndicator().hideChecked();
    imgMode.setPicture(picture);
    levelText.setText(Ext::tr("NOS#Map Level {0}", level));
    txtMode.setText(mainTxt);
    txtDesc.setText(trDesc);
    showAnimated();
}

void PreGameDialog::toAdventureMode() {
    hide();
    hierarchy().newLobby->toProgressGames();
}

void PopupPreGameForProgress::load(int level, const std::string& mainTxt, const std::string& trDesc,
                                   const CategoryItem& mode) {
    const PuzzleTheme& theme = *mode.spec->theme;
    Ext::withGradientVertical(find<Image>("imgBanner"), theme.colorGradientLower, theme.colorGradientUpper);
    btnConfirm.image().setColor(theme.color);
    show(level, mainTxt, trDesc, theme.flatIcon);
}

void PopupAdventureNew::load(int lwl, Color mainColor, const std::string& mainTxt, const std::string& trDesc,
                             const CategoryItem& mode) {
    txtMode.setColor(mainColor);
    btnConfirm.image().setColor(mainColor);
    find<Image>("badgeDisc").setColor(mode.spec->theme->colorSecondary);
    show(lwl, mainTxt, trDesc, mode.spec->theme->spriteIcon);
}
