// The rounds that the lobby builds itself: the tutorial, and the next level of each level mode.
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/CircularAnim.h"
#include "core/records/FatUser.h"
#include "core/settings/SceneValues.h"
#include "core/util/Util.h"
#include "lobby/newLobby.h"
#include "lobby/tiles/CategoryItem.h"
#include "puzzle/I18n.h"
#include "puzzle/Puzzle.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

// The board sides of the levels past the end of their table.
constexpr int kLastArcadeSide = 13;
constexpr int kLastMosaicSide = 8;
constexpr int kLastAdventureSide = 12;

// The size asked for the weighted table from which loadArcadeBoard picks one entry as the rules of
// the round.
constexpr int kArcadeTableSize = 100;
constexpr int kFewestWords = 3;
constexpr int kCategoryTries = 10;
/// The list that the first adventure level plays.
constexpr int kFirstAdventureList = 13;

constexpr Ivec2 kPhoneTutorialDims{5, 7};
constexpr Ivec2 kTabletTutorialDims{7, 11};

constexpr float kWipeSeconds = 0.6f;
constexpr float kWipeDelaySeconds = 0.5f;
// Counted from the start of the wipe and shorter than its 0.6 seconds, so the next level is built
// while the wipe is still running.
constexpr float kNextLevelDelaySeconds = 0.1f;

// Rows keep the order they have in the settings. Each one pairs a number of levels with the board
// side that belongs to it.
LevelTable readTable(const SceneValues& values, std::string_view key) {
    LevelTable table;
    for (const SceneValues& row : values.objects(key))
        table.push_back({row.integer("levels"), row.integer("boardSize")});
    return table;
}

/// A language without content while none could be loaded.
const LangItem& language() {
    // Static, because the function returns a reference and a local object would be gone by the
    // time the caller reads it.
    static const LangItem none;
    const std::shared_ptr<I18n>& i18n = MonoBehave::main().i18n;
    // Both the store and its current language may be unset. Callers then see empty content and run
    // into their own "no category" paths instead of a null pointer.
    return i18n && i18n->now ? *i18n->now : none;
}

// An empty `grid` means that generation failed. It is passed on as a null round, which startLevel
// answers with the try-again notice.
std::shared_ptr<Puzzle> roundOn(std::optional<PuzzleGen::Cache> grid, PuzzleOption& po) {
    return grid ? std::make_shared<Puzzle>(std::move(*grid), po, false) : nullptr;
}

// `rules` decides how the grid is generated, while `po` is the mode that owns the round. They
// differ when arcade borrows another mode's rules. A null category gives a null round, so callers
// can pass on the result of a failed search unchecked.
std::shared_ptr<Puzzle> generate(int seed, const PuzzleSourcePtr& category, Ivec2 dims, PuzzleOption& po,
                                 PuzzleMode rules) {
    if (!category) return nullptr;
    return roundOn(PuzzleGen::gen(false, seed, category->type, language().alphabet(), category->words, dims, rules,
                                  PuzzleGen::kTries, true, Puzzle::genSettings()),
                   po);
}

}  // namespace

// The ratios are appended while the three tables are assigned, so a second call on the same lobby
// would list each ratio twice.
void newLobby::loadLevelTables() {
    const SceneValues values("levels");
    for (const SceneValues& entry : values.objects("arcadeModeRatios")) {
        // The name is converted without a check, so each `mode` in the settings has to be the name
        // of a PuzzleMode.
        arcadeModeRatios.push_back({enumFromName<PuzzleMode>(entry.text("mode")).value(), entry.number("ratio")});
    }
    arcadeLevelsForDif = readTable(values, "arcadeLevelsForDif");
    mosaicLevelsForDif = readTable(values, "mosaicLevelsForDif");
    adventureLevelsForDif = readTable(values, "adventureLevelsForDif");
}

int newLobby::levelOf(PuzzleMode mode) {
    // Far beyond any real count, and small enough for the sums made with it.
    constexpr std::uint32_t kHighestLevel = 1'000'000'000;
    // The limit is applied while the count is still unsigned. A count of 3,000,000,000 would turn
    // negative in the cast; here it becomes 1,000,000,000, and adding 1 for display or 13 for the
    // adventure list still fits an int.
    return static_cast<int>(std::min(main().me->stats2.byCurrentLanguage().find(mode).numPlayed.get(), kHighestLevel));
}

int newLobby::genBoardSizesForProgressiveModes(int level) const {
    return LevelRules::boardSide(arcadeLevelsForDif, level, kLastArcadeSide);
}

int newLobby::genBoardSizesMosaicMode(int level) const {
    return LevelRules::boardSide(mosaicLevelsForDif, level, kLastMosaicSide);
}

int newLobby::genBoardSizesForProgressiveModesAdventure(int level) const {
    return LevelRules::boardSide(adventureLevelsForDif, level, kLastAdventureSide);
}

std::vector<PuzzleSourcePtr> newLobby::mosaicCategories() const {
    // Takes the side from the same count of finished rounds as LoadMosaicMode does, so the
    // categories offered match the grid that is generated afterwards.
    return LevelRules::mosaicCategories(language(), genBoardSizesMosaicMode(levelOf(PuzzleMode::mosaic)));
}

std::shared_ptr<Puzzle> newLobby::GenerateClassicGameTutorial(PuzzleOption& po) {
    const LangItem& lang = language();
    const CustomBoardItem* board = main().i18n->tutorialBoard(lang.spec.code);
    // The check for an empty list has to come before front() below. A language without a tutorial
    // board gives no round either.
    if (!board || lang.subCats().empty()) return nullptr;
    const Ivec2 dims = Util::isTablet() ? kTabletTutorialDims : kPhoneTutorialDims;
    return roundOn(PuzzleGen::GenerateClassicTutorial(lang.subCats().front()->type, lang.alphabet(), dims, *board), po);
}

// The mode of `po` selects the size table and the source of the category, and `poMode` only the
// rules of the grid. An arcade level that drew other rules therefore still grows along the arcade
// table.
std::shared_ptr<Puzzle> newLobby::genProgressiveGamePuzzle(PuzzleOption& po, int level, PuzzleMode poMode) const {
    const bool isMosaic = po.mode == PuzzleMode::mosaic;
    const int side = isMosaic ? genBoardSizesMosaicMode(level) : genBoardSizesForProgressiveModes(level);
    const int seed = LevelRules::drawSeed();
    // Mosaic plays the category stored beforehand in _mosaicModeSubCat; while that is null,
    // generate returns no round. Other modes look for a category that suits this side.
    const PuzzleSourcePtr category =
        isMosaic ? _mosaicModeSubCat
                 : LevelRules::findRandomWithConstraint(language(), side, kFewestWords, kCategoryTries);
    return generate(seed, category, {side, side}, po, poMode);
}

std::shared_ptr<Puzzle> newLobby::GenerateZenMode(PuzzleOption& po, int level, PuzzleMode poMode) {
    // Worked out once and used twice: the width takes part in choosing the category, and the grid
    // is then generated with the same dimensions.
    const Ivec2 dims = LevelRules::zenDims(level, Util::isTablet());
    return generate(LevelRules::drawSeed(), LevelRules::GetSubCategoryForZen(language(), dims.x, level), dims, po,
                    poMode);
}

std::shared_ptr<Puzzle> newLobby::GenerateRevealMode(PuzzleOption& po, int level, PuzzleMode poMode) {
    // Reveal uses the mixed category at each level, so only the dimensions depend on `level`. If
    // the language has no such category, the result is null.
    return generate(LevelRules::drawSeed(), language().subCatByType(PuzzleSource::kMixedType),
                    LevelRules::revealDims(level, Util::isTablet()), po, poMode);
}

void newLobby::toProgressGames() {
    // Goes by the active tile, so the mode has to be set before the call. Arcade has no case of
    // its own and is served by the default.
    switch (activeCategoryItem->mode) {
        case PuzzleMode::challange: return loadInspectMode();
        case PuzzleMode::adventure: return loadAdventureBoard();
        case PuzzleMode::mosaic: return LoadMosaicMode();
        case PuzzleMode::zen: return LoadZenMode();
        case PuzzleMode::reveal: return LoadRevealMode();
        default: return loadArcadeBoard();
    }
}

// The common end of the level modes except adventure. It numbers the round and sets its rules
// before toBoard hands it to the board. `rules` must be those the grid was generated with.
void newLobby::startLevel(std::shared_ptr<Puzzle> round, PuzzleMode rules, std::optional<int> level) {
    if (!round) return failToStart();
    const PuzzleMode mode = activeCategory()->mode;
    // Levels count from 0: with 41 finished rounds the new one gets mapLevel 41 and is shown as
    // level 42. A replay passes its own number, which then wins over the count.
    round->mapLevel = level.value_or(levelOf(mode));
    // A level that borrows another mode's rules wears its colours too.
    round->setSubSpec(rules, mode != rules);
    // The round is ready, so toBoard plays it as it is and makes no new one from the category.
    toBoard(round->subCat, round);
}

void newLobby::loadInspectMode() {
    PuzzleOption& po = *activeCategory();
    startLevel(genProgressiveGamePuzzle(po, levelOf(po.mode), po.mode), PuzzleMode::challange);
}

void newLobby::loadArcadeBoard() {
    PuzzleOption& po = *activeCategory();
    const std::vector<PuzzleMode> table = LevelRules::genRandomModesWithWeight(arcadeModeRatios, kArcadeTableSize);
    // Without any entry there is nothing to pick from in the next line.
    if (table.empty()) return failToStart();
    // Challange keeps its own rules and the other modes that come here draw theirs. The result is
    // used twice below, for the grid and for the round's sub spec, so that both agree.
    const PuzzleMode rules = po.mode == PuzzleMode::challange ? po.mode : GlobalRandom::pick(table);
    startLevel(genProgressiveGamePuzzle(po, levelOf(po.mode), rules), rules);
}

void newLobby::LoadMosaicMode() {
    PuzzleOption& po = *activeCategory();
    startLevel(genProgressiveGamePuzzle(po, levelOf(po.mode), po.mode), PuzzleMode::mosaic);
}

void newLobby::LoadZenMode() {
    PuzzleOption& po = *activeCategory();
    startLevel(GenerateZenMode(po, levelOf(po.mode), po.mode), PuzzleMode::zen);
}

void newLobby::LoadRevealMode() {
    PuzzleOption& po = *activeCategory();
    startLevel(GenerateRevealMode(po, levelOf(po.mode), po.mode), PuzzleMode::reveal);
}

void newLobby::loadAdventureBoard() {
    const LangSpec* spec = I18n::langSpecByCode(main().me->lang());
    // An unknown language code or lists that fail to load both end as a null source, for which
    // toBoardAdventure shows the notice.
    const std::shared_ptr<LangItem> lists = spec ? I18n::loadWithSpecAdventure(*spec) : nullptr;
    // With no finished round this gives 13, with 5 it gives 18. Adventure does not pass through
    // startLevel, so its round gets no mapLevel or sub spec here.
    const int level = levelOf(activeCategory()->mode) + kFirstAdventureList;
    toBoardAdventure(lists ? LevelRules::findRandomWithConstraintAdventure(*lists, level) : nullptr);
}

void newLobby::openWipe() {
    hierarchy().circularAnim->blinkHide(activeCategory()->themeForBoard->color, {}, kWipeSeconds, kWipeDelaySeconds);
}

void newLobby::goToDirectlyNextLevelForAdventure() {
    openWipe();
    loadAdventureBoard();
}

void newLobby::replayLevel(const Puzzle& lost) {
    openWipe();
    // The lost grid gives the exact size, which need not be square. Only a round without a grid
    // falls back to a square from the arcade table, by its own level and not by the current count.
    const Ivec2 dims =
        lost.state.cache ? lost.state.cache->dims : Ivec2(genBoardSizesForProgressiveModes(lost.mapLevel));
    // The callback runs after this method has returned, when `lost` may have been replaced on the
    // board. It therefore captures copies of what it needs and never the reference.
    after(kNextLevelDelaySeconds,
          [this, category = lost.subCat, dims, rules = lost.spec->logicMode(), level = lost.mapLevel] {
              // A new seed with the old category, size and rules gives a different grid of the
              // same level. Passing `level` keeps the old number.
              startLevel(generate(LevelRules::drawSeed(), category, dims, *activeCategory(), rules), rules, level);
          });
}

void newLobby::goToDirectlyNextLevelForProgressGame() {
    openWipe();
    after(kNextLevelDelaySeconds, [this] {
        const PuzzleOption& option = *activeCategory();
        // Tested when the delay is over, against the mode that is active by then. Adventure is
        // left out because goToDirectlyNextLevelForAdventure serves it.
        if (option.metaMode == PuzzleMetaMode::progress && option.mode != PuzzleMode::adventure) toProgressGames();
    });
}
