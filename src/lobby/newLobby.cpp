// The lobby's start, its first screen and its pages.
#include "lobby/newLobby.h"

#include <cmath>

#include "backend/progression/MainScreenLevelBar.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupYesNo.h"
#include "core/onboarding/Intro.h"
#include "core/onboarding/Loading.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/stats/StatsScreen.h"
#include "daily/tab/DailyTabHandler.h"
#include "engine/ui/ScrollView.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/mosaic/PopupWhatsNewMosaic.h"
#include "lobby/tabs/DailyTabWarningIndicator.h"
#include "lobby/tabs/TabGroup.h"
#include "lobby/tiles/TileVariants.h"
#include "lobby/widgets/LobbyProcAnim.h"
#include "lobby/widgets/LobbyWidgets.h"
#include "lobby/widgets/MainIconAnim.h"
#include "puzzle/I18n.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"

namespace {

/// A part of the home page, and how much of any misfit in height it gives up.
struct Spacer {
    const char* name;
    float share;
};
constexpr std::array<Spacer, 4> kSpacers{
    {{"leConHello", 0.47f}, {"leConIcon", 0.4f}, {"leConType", 0.7f}, {"leConPlay", 0.47f}}};
constexpr float kTabBarShare = 1.0f / 12;

}  // namespace

// Attaches the parts that exist from the start. What has to wait until loading is over is left to
// startRoutine.
newLobby::newLobby()
    : mainMenu(attach<MainMenu>("mainMenu")),
      tabGroup(attach<TabGroup>("tabGroup", find("pnlPages"))),
      dailyTabIndicator(attach<DailyTabWarningIndicator>("tabGroup/Daily")),
      dailyTabHandler(attach<DailyTabHandler>("pnlDaily")),
      levelBar(attach<MainScreenLevelBar>("levelBar")) {
    attach<StatsScreen>("pnlStats");
    makeTiles();
    makeWidgets();
    loadLevelTables();
    // The count passed in is ignored, since syncQuestBadges reads it from Prefs itself.
    Prefs::onDailyQuestCount.add(*this, [this](int /*count*/) { syncQuestBadges(); });
}

void newLobby::makeTiles() {
    for (const PuzzleMode mode : kPuzzleModes) {
        // The nodes are found by the name of the mode, so each entry of kPuzzleModes needs a node
        // of that name under gameTypes.
        gameTypes.push_back(&find("gameTypes").find(nameOf(mode)).add<CategoryItem>());
    }
    activeCategoryItem = gameTypes.front();
    for (const char* group : {"popularModes", "lockableModes"}) {
        for (Node* tile : find(group).children()) tile->add<CategoryItemButtonForABTest>();
    }
    attach<ZenModeOnlyCategoryItem>("btnZen");
    attach<DailyButtonForABTest>("btnDaily");
}

void newLobby::makeWidgets() {
    // Both home pages hold nodes of the same names. Their greetings and badges are collected in
    // lists, so later updates reach the two pages alike.
    for (const char* name : {"pnlHome", "pnlHomeGroupG"}) {
        Node& page = find(name);
        page.find("btnSideMenu").add<SideMenuButton>();
        page.find("btnGlobalBoard").add<GlobalLeaderboardButton>();
        page.find("coins").add<CoinCounter>();
        txtHello.push_back(&page.find<Text>("txtHello"));
        dailyQuestObjects.push_back(&page.find("questBadge"));
    }
    attach<LobbyProcAnim>("drift");
    attach<MainIconAnim>("iconLobby");
    attach<DynamicDateText>("btnDaily/txtDate");
    attach<ComingSoon>("comingSoon");
}

// Puts the lobby into its opening state and starts the routine that waits for loading. A second
// call stops the earlier run first, so two never work side by side.
void newLobby::manuelAwake() {
    SetClassicCategoryAsDefault();
    btnPlay.setActive(true);
    Ext::onClickAdd(btnPlay, [this] { toSubCatSelected(); });
    mainMenu.setActive(false);
    // The controller runs it: the lobby is switched off and on whenever it comes to the top, which ends its routines.
    startRun_.stop();
    startRun_ = main().start(startRoutine());
}

// Waits for loading to end, then sets up tabs, layout and greeting before it hides the loading
// screen. Only after that does it choose between the intro and the lobby, as both may push a frame
// on top.
Routine newLobby::startRoutine() {
    co_await engine::nextFrame();
    while (hierarchy().loading->inProgress()) co_await engine::nextFrame();
    co_await engine::endOfFrame();

    InitElements();
    calculateLayout();
    SetWelcomeText();
    hideLoading();
    syncTranslationLobby();

    FatUser& me = *main().me;
    // Someone who has already played needs neither intro nor tutorial, whatever the stored flags
    // say. Both are set and saved before the test below reads one of them.
    if (me.gameCount() > 0) {
        me.isClassicTutorialCompleted(true);
        me.introShown(true);
        me.toPrefs();
    }
    if (me.introShown()) {
        OpenLobby();
    } else {
        showIntro();
    }
}

// The two pagers are different types, so each is cast to the base class for the choice. The
// callback is added before the push and may keep a reference, because the pager is destroyed only
// in introShown.
void newLobby::showIntro() {
    FrameBase& pager = main().me->giderosUser() ? static_cast<FrameBase&>(hierarchy().onceIntroOld())
                                                : static_cast<FrameBase&>(hierarchy().onceIntro());
    Analytics::IntroStarted();
    pager.delHideOnce.add(*this, [this, &pager] { introShown(pager.node()); });
    framePush(pager, true);
}

// The pager is not used again, so its node is destroyed. The flag is saved before the lobby opens,
// so leaving the app during the tutorial does not bring the intro back.
void newLobby::introShown(Node& pager) {
    Analytics::IntroShowed();
    pager.destroy();
    main().me->introShown(true);
    main().me->toPrefs();
    OpenLobby();
}

// Opens one thing at most. A player who still lacks the tutorial gets that, and the announcement
// waits for a later call.
void newLobby::OpenLobby() {
    if (!main().me->isClassicTutorialCompleted()) {
        OpenClassicGameTutorial();
    } else if (!Prefs::hasKey(Conf::whatsNewPopUpShown)) {
        // Written before the frame appears, so the announcement does not return if the app ends
        // while it is open. Only the presence of the key is tested here, not its value.
        Prefs::setInt(Conf::whatsNewPopUpShown, 1);
        hierarchy().popupWhatsNewMosaic().asFramePushWithUpAnim();
    }
}

void newLobby::OpenClassicGameTutorial() {
    // Without a tutorial for this language the player simply stays in the lobby. The completed
    // flag is not touched, so a later start asks again unless a round has been played by then.
    if (!main().i18n->CanPlayCustomTutorial(main().me->lang())) return;
    // The player may have tapped another tile while the pager slid away.
    SetClassicCategoryAsDefault();
    // No board is opened if no round could be generated.
    if (const auto round = GenerateClassicGameTutorial(*activeCategory())) toBoard(round->subCat, round);
}

void newLobby::InitElements() {
    tabGroup.Init();
    // Without a connection the daily tab is not initialised here.
    if (Util::hasNet()) dailyTabHandler.Init();
    find("popularGameModeFrame").setActive(!main().AbTest->isGroupG());
    find<engine::ScrollView>("gamesSCrollGroupG").setNormalizedPosition(1);
    syncQuestBadges();
}

void newLobby::calculateLayout() {
    const Hierarchy& screen = hierarchy();
    Node& tabs = find("pnlTabs");
    const float tabsHeight = tabs.dataNumber("height");
    const float misfit =
        std::abs(screen.safeArea.size().y - tabsHeight * kTabBarShare - find("leHomepnlUpper").dataNumber("height"));
    for (const Spacer& spacer : kSpacers) {
        Node& part = find(spacer.name);
        part.editHints().height = part.dataNumber("height") - spacer.share * misfit;
    }

    // The frame reaches down into a lower notch: the bar takes half of it, and the pages end above the bar.
    const float barHeight = tabsHeight + screen.notchLowerSize / 2;
    // A tab height of 150 and a lower notch of 40 make a bar of 150 + 40 / 2 = 170, and the pages
    // start at that height.
    Ext::setHeight(tabs, barHeight);
    find("pnlPages").setOffsets({0, barHeight}, {0, 0});
    notchUpperimg.setOffsets({0, 0}, {0, screen.notchUpperSize});
}

void newLobby::showLoading() {
    hierarchy().loading->setActive(true);
    hierarchy().loading->load();
}

void newLobby::hideLoading() {
    hierarchy().loading->hide();
}

void newLobby::SetWelcomeText() {
    // A player who has never been online has no name yet.
    const std::string& name = main().me->name();
    const std::string text = name.empty() ? Ext::tr("MAIN#Hello") : Ext::tr("MAIN#Hello {0}.", Ext::shownName(name));
    for (Text* greeting : txtHello) greeting->setText(text);
}

void newLobby::syncTranslationLobby() {
    showActiveMode();
    tabGroup.SyncTranslations();
}

void newLobby::syncQuestBadges() {
    const int count = Prefs::dailyQuestCount();
    // With the quests switched off the badges keep whatever they showed last.
    if (count > 0 && !main().AbTest->isActiveDailyQuest) return;
    // A count of zero gets this far even with the quests switched off, and hides the badges.
    for (Node* badge : dailyQuestObjects) {
        badge->setActive(count > 0);
        badge->find<Text>("txtQuestCount").setText(Ext::grouped(count));
    }
}

void newLobby::ShowSideMenu() {
    mainMenu.load();
}

void newLobby::punchLevelBar() {
    levelBar.Animate();
}

// Runs on a first opening and on each return alike. The lobby is switched on again before the last
// tab is opened and the texts and badges are refreshed.
void newLobby::onAsFramePush(bool /*byPop*/) {
    // Every child reads its values again when it becomes visible.
    setActive(false);
    setActive(true);
    tabGroup.OpenLastSelectedTab();
    StoreReview();
    // The flag is left true, so a push that finds it false skips the greeting once and the next
    // push refreshes it.
    if (std::exchange(refreshWelcome, true)) SetWelcomeText();
    // Makes the button usable again, in whatever state it was left.
    btnPlay.setInteractable(true);
    syncQuestBadges();
}

void newLobby::onEnable() {
    Prefs::tutorialLobbyCompleted(Prefs::tutorialLobbyAllCompleted);
}

void newLobby::StoreReview() {
    // Reading the flag also clears it, so one request is logged once, however often the lobby
    // comes back to the top.
    if (std::exchange(main().me->shouldPopVote, false)) Util::log("store review requested; this platform has no store");
}

void newLobby::onUpdate() {
    // An open side menu handles the key itself. Without the second test one press would close the
    // menu and ask about leaving the app as well.
    if (hasBackKey() && !mainMenu.activeSelf()) Util::injectBackButton([] { ShowExitPopUp(); });
}

void newLobby::ShowExitPopUp() {
    ask("NOS#Exit App Header", "NOS#Exit App Desc", Util::runIf(Util::appToBackground));
}

// Takes translation keys, not finished texts, and looks them up at the time of the call. The
// answer goes to the dialog and not to the caller, so whatever the function refers to must still
// exist when the player decides.
void newLobby::ask(std::string_view headerKey, std::string_view questionKey, std::function<void(bool)> answer) {
    PopupYesNo& dialog = hierarchy().popup->popupYesNo();
    dialog.changeFaceImage(PopupYesNo::kHappy);
    dialog.load(Ext::tr(headerKey), Ext::tr(questionKey), Ext::tr("Y/N#YES"), Ext::tr("Y/N#NO"), std::move(answer));
}
