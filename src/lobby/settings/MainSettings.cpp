/*
 * Connects the settings rows to the stored preferences, the pickers and the account actions, and
 * refreshes the rows whenever the screen is pushed. A switch writes its preference at once, while
 * the pickers report back through onChangeLang and onChangeFont. Deleting the account goes through
 * fixed stages: the question, the wait until it has hidden, the online deletion, and then, on a
 * delayed call, the local wipe and the restart.
 */
#include "lobby/settings/MainSettings.h"

#include <array>

#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupMsg.h"
#include "core/dialogs/PopupYesNo.h"
#include "core/look/Colors.h"
#include "core/look/Sfx.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "core/widgets/CustomToggle2.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/newLobby.h"
#include "lobby/settings/TickPickers.h"
#include "puzzle/I18n.h"
#include "services/Analytics.h"

namespace {

constexpr float kResetBusySeconds = 2;

/// A row with an on/off switch, and the preference behind it.
struct Switch {
    const char* row;
    bool (*read)();
    void (*write)(bool);
    /// Null when the setting has no event.
    void (*report)(bool);
};

// Each Prefs function is named twice because the name is overloaded: the type of the member picks
// the reading or the writing form.
constexpr std::array<Switch, 5> kSwitches{{
    {"optSound", Prefs::soundMode, Prefs::soundMode, Analytics::evSetSfx},
    {"optMusic", Prefs::musicMode, Prefs::musicMode, Analytics::evSetMus},
    {"optBlindMode", Prefs::blindMode, Prefs::blindMode, Analytics::evSetColorBlindMode},
    {"optNotifications", Prefs::notifications, Prefs::notifications, Analytics::evSetNotifications},
    {"optHaptic", Prefs::haptic, Prefs::haptic, nullptr},
}};

void askIfSure(const std::string& upper, const std::string& lower, std::function<void(bool)> answer,
               PopupYesNo::Yes kind = PopupYesNo::Yes::plain) {
    PopupYesNo& dialog = MonoBehave::hierarchy().popup->popupYesNo();
    dialog.changeFaceImage(PopupYesNo::kThinking);
    dialog.load(upper, lower, Ext::tr("Y/N#YES"), Ext::tr("Y/N#NO"), std::move(answer), kind);
}

}  // namespace

void MainSettings::onCreate() {
    SimplePanel::onCreate();
    for (const Switch& setting : kSwitches) {
        // The callback keeps a reference to the table entry, which holds because kSwitches has
        // static storage. A local copy of the entry would be gone by the time the player presses.
        find(setting.row).find("trAct").add<CustomToggle2>().init(setting.read(), [&setting](bool on) {
            setting.write(on);
            if (setting.report) setting.report(on);
        });
    }
    Ext::onClickAdd(find<Button>("optLanguage"), [this] { pickLanguage(); });
    Ext::onClickAdd(find<Button>("optFont"), [this] { pickFont(); });
    Ext::onClickAdd(find<Button>("btnContact"), [] { Conf::contactUs(main().me->id()); });
    Ext::onClickAdd(find<Button>("btnResetScore"), [this] { resetScore(); });
    Ext::onClickAdd(find<Button>("btnDeleteAccount"), [this] { deleteAccountPopup(); });
}

void MainSettings::onAsFramePush(bool /*byPop*/) {
    // Deleting the account changes the stored values behind the switches' back.
    for (const Switch& setting : kSwitches) find(setting.row).find<CustomToggle2>("trAct").setState(setting.read());
    find("optHaptic").setActive(hierarchy().sfx->hapticSupported);
    onChangeLang();
    onChangeFont();
}

// The language picker calls this as well, so it reads the language in use from I18n and takes no
// argument.
void MainSettings::onChangeLang() {
    txtPickedLanguage.setText(main().i18n->now->spec.label);
    hierarchy().newLobby->syncTranslationLobby();
}

void MainSettings::onChangeFont() {
    const Colors::FontSpec& font = hierarchy().colors->selectedFont();
    txtPickedFont.setText(font.desc);
    txtPickedFont.setFont(font.font);
}

void MainSettings::pickLanguage() {
    PopupLanguages& picker = hierarchy().popup->popupLanguages();
    // Lets the picker write the new label at the moment of the choice, before the language itself
    // has been switched.
    picker.txtPicked = &txtPickedLanguage;
    // If the picker hides before the switch, this shows the language still in use; the switch then
    // calls onChangeLang again.
    picker.delHideOnce.add(*this, [this] { onChangeLang(); });
    picker.load();
}

void MainSettings::pickFont() {
    PopupFonts& picker = hierarchy().popup->popupFonts();
    picker.delHideOnce.add(*this, [this] { onChangeFont(); });
    picker.load();
}

void MainSettings::resetScore() {
    askIfSure(Ext::tr("NOS#Reset Score Upper"), Ext::tr("NOS#Reset Score Lower"), doResetScore);
}

void MainSettings::doResetScore(bool yes) {
    if (!yes) return;
    // The reset below does not wait for the indicator, which just runs for its set time.
    hierarchy().busyIndicator().showTimeout(kResetBusySeconds, {});
    main().me->resetScore();
    hierarchy().newLobby->mainMenu.syncLevel();
}

void MainSettings::deleteAccountPopup() {
    // The answer captures this screen, hence the guard; doResetScore is static and captures
    // nothing.
    askIfSure(Ext::tr("SETTINGS#Delete Account Upper"), Ext::tr("SETTINGS#Delete Account Lower"),
              guard([this](bool yes) { doDeleteAccount(yes); }), PopupYesNo::Yes::destructive);
}

void MainSettings::doDeleteAccount(bool yes) {
    if (!yes) return;
    // startAsNewPlayer takes back both this flag and the busy indicator, whether or not the online
    // deletion worked. A new way out of the sequence has to do the same.
    hideByBackKey = false;
    hierarchy().busyIndicator().show();
    // The restart switches the dialog layer off, so the question has to be gone by then.
    hierarchy().popup->popupYesNo().delHideOnce.add(*this, [this] { deleteOnlineAccount(); });
}

void MainSettings::deleteOnlineAccount() {
    main().db->deleteAccount(*this, [this](bool deleted) {
        // Not from inside the client's callback: the restart replaces the client.
        main().addDelayed(*this, [this, deleted] { startAsNewPlayer(deleted); });
    });
}

// Runs after a failed online deletion too, which only adds the message at the end. The order
// matters: the preferences are wiped before init, so the restart does not find the old player's
// values, and the lobby is woken after init, when the new state exists.
void MainSettings::startAsNewPlayer(bool deletedOnline) {
    hideByBackKey = true;
    hierarchy().busyIndicator().hideChecked();
    Analytics::ResetAnalyticsData();
    Prefs::deleteAll();
    hide();
    hierarchy().newLobby->mainMenu.hide();
    main().init();
    hierarchy().newLobby->manuelAwake();
    // Loaded last, as the restart switches the dialog layer off and would take an earlier message
    // with it.
    if (!deletedOnline) hierarchy().popup->popupMsg().load(Ext::tr("NOS#Online Data Remains"));
}
