// The controller's start-up steps and the language switch.
#include "backend/legacy/GiderosDataParser.h"
#include "backend/progression/ProgressScreens.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/look/Sfx.h"
#include "core/records/CachedState.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/settings/SceneValues.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "puzzle/I18n.h"
#include "puzzle/I18nComp.h"
#include "puzzle/Logic.h"
#include "services/Analytics.h"
#include "services/OwedCoins.h"

namespace {

// Brings the controller up step by step and switches the language. The order of the steps in
// init() matters: initDB fills `me`, from which initI18n takes the language and initAnalytics the
// id. setLanguage hands onSetLanguage to the I18n object as its callback, and that tells the
// scene, saves the code and loads the level sets for the language. The loading screen is shown
// after the first such switch only.
constexpr int kDragThresholdPixels = 20;
constexpr int kFramesPerSecond = 60;

/// A balance above this is taken for damage, and replaced.
constexpr std::uint32_t kMostCoins = 1'000'000'000;
constexpr std::uint32_t kCoinsAfterDamage = 5000;
constexpr std::uint32_t kXpPerImportedGame = 50;

void initWorkarounds() {
    engine::Scene& scene = engine::scene();
    // exchange sets the new threshold and returns the old one, which is kept for the log.
    const int before = std::exchange(scene.input().dragThreshold, kDragThresholdPixels);
    Util::debug("workaround for [samsung s6 and such] pixelDragThreshold: {0} => {1}", before, kDragThresholdPixels);
    scene.keepScreenAwake = true;
    scene.targetFrameRate = kFramesPerSecond;
}

/// The keys of the word categories, one a line.
std::string allWordSubCategories() {
    std::string lines;
    // Each key ends with a line break, the last one too. With no keys the result is an empty
    // string.
    for (const std::string& key : SceneValues("known-categories").texts("allWordSubCategories")) lines += key + '\n';
    return lines;
}

}  // namespace

// This can run more than once in a session: the developer panel calls it again after deleting the
// account. A step added here has to bear being repeated.
void Main::init() {
    me->view.set(&ProgressScreens::instance());
    Util::timed("init wrk", initWorkarounds);
    Util::timed("init hie", hideDialogLayer);
    Util::timed("init btt", [] {});
    Util::timed("init cac", [this] { *cached = CachedState::fromJson(Prefs::cachedState()); });
    Util::timed("init bdb", [this] { initDB(); });
    Util::timed("init col", [] { hierarchy().colors->init(); });
    Util::timed("init i18", [this] { initI18n(); });
    Util::timed("init sdk analiytics", [this] { initAnalytics(); });
    Util::timed("init prf", [this] { initPrefs(); });
    Util::timed("init mus", [] { hierarchy().sfx->init(); });
}

// The player record is overwritten in place, so pointers to it stay good. Loading comes first,
// because the steps after it change or read the loaded record.
void Main::initDB() {
    *me = FatUser::fromPrefs();
    OwedCoins::payAll(*me);
    if (!me->giderosRecovered()) {
        engine::log::guarded("importing the earlier version's settings", [this] { giderosMigration(); });
        // Set after the import, also when it found nothing to take over, so that the next call on
        // this record skips it.
        me->giderosRecovered(true);
    }
    connectBackend();
    // Checked last, so that coins added by the steps before are counted. A balance of exactly
    // 1,000,000,000 stays, while 1,000,000,001 becomes 5000 and is saved at once.
    if (me->numCoins() > kMostCoins) {
        me->numCoins(kCoinsAfterDamage);
        me->toPrefs();
        syncCoinDisplay();
    }
}

void Main::giderosMigration() {
    const auto old = GiderosDataParser::GetCache(me->stats2, allWordSubCategories());
    if (!old) return;
    me->giderosUser(true);
    // An empty language is not taken over. If me->lang() is then still empty, initI18n picks one
    // from the system.
    if (!old->SelectedLanguage.empty()) {
        me->lang(old->SelectedLanguage);
        Util::warn("gideros - language: {0}", me->lang());
    }
    if (!old->UserName.empty()) {
        me->nameGideros(old->UserName);
        Util::warn("gideros - name: {0}", me->nameGideros());
    }
    // The test for a positive count comes before the cast, since a negative one would turn into a
    // huge unsigned number. For example, 12 games give 12 * 50 = 600 xp.
    if (old->GamePlayedCount > 0) {
        const std::uint32_t xp = static_cast<std::uint32_t>(old->GamePlayedCount) * kXpPerImportedGame;
        me->setLevelProgress(xp);
        Util::warn("gideros - xp: n:{0} xp0:{1} => level1:{2} xp1:{3}", old->GamePlayedCount, xp, me->level(),
                   me->xp());
    }
    Prefs::soundMode(old->Sound);
    Prefs::notifications(old->Notification);
    me->toPrefs();
}

void Main::initAnalytics() {
    Util::debug("app version : " + engine::Device::version());
    Analytics::initFirebase(engine::Device::version(), me->id());
}

void Main::initPrefs() {
    // Drops the hooks of an earlier init() first, or each preference change would be handled twice
    // after a second run.
    prefHooks_.revoke();
    Prefs::onChangedBlindMode.add(prefHooks_, [](bool on) { hierarchy().colors->syncBlindMode(on); });
    hierarchy().sfx->interceptPrefs(prefHooks_);
}

void Main::initI18n() {
    if (me->lang().empty()) {
        const std::string systemLanguage = engine::platform().device().systemLanguage();
        const LangSpec* spec = I18n::langSpecByName(systemLanguage);
        // A system language that has no spec falls back to English. The choice is saved, so the
        // system is asked only while no language is set.
        me->lang(spec ? spec->code : "en");
        Util::debug("init language application:{0} current:{1}", systemLanguage, me->lang());
        me->toPrefs();
    }
    Util::debug("set language with code: {0}", me->lang());
    i18n = std::make_shared<I18n>();
    // The code is passed as a separate string, because onSetLanguage writes me->lang() as part of
    // the switch. The ladder is not fetched at start-up.
    setLanguage(std::string(me->lang()), false);
}

void Main::setLanguage(const std::string& code, bool fetchLadder) {
    i18n->setLanguage(code, [this] { onSetLanguage(); });
    if (fetchLadder) initLeaderboard();
}

void Main::onSetLanguage() {
    engine::scene().forEachBehaviour([](engine::Behaviour& behaviour) {
        auto* own = dynamic_cast<MonoBehave*>(&behaviour);
        // Engine behaviours that are not MonoBehave have no language flag or hook and are passed
        // over.
        if (!own) return;
        own->dirtyLanguage = true;
        // A text that is on screen is not enabled again, which is when the others catch up.
        if (auto* text = dynamic_cast<I18nComp2*>(own); text && text->activeInHierarchy()) text->refresh();
        own->onLanguageChanged();
    });
    // Saves the code that Ext reports as current. The level sets below are loaded with what was
    // saved, so the two agree.
    me->lang(Ext::languageCode());
    me->toPrefs();
    levelsArcade = std::make_shared<LevelsArcade>(I18n::loadLevelsArcade(me->lang()));
    levelsChallange = std::make_shared<LevelsChallange>(I18n::loadLevelsChallange(me->lang()));
    // exchange returns the former value, so the first switch shows the loading screen and later
    // ones find the flag already set.
    if (!std::exchange(loadingDone, true)) showLoadingScreen();
}

void Main::initLeaderboard() {
    for (PuzzleOption& option : hierarchy().logic->puzzleModes) option.initWithLanguage(Ext::languageCode());
}
