/*
 * Turns two packaged JSON files into the tables of play modes and difficulties. A family of `read`
 * overloads maps JSON members onto record members, from single flags up to the nested logic and
 * theme records. An absent member keeps what the target already holds, and this one rule gives
 * both the records' defaults and the layering of a mode's theme over the shared base theme. A
 * `ContentError` gets the file's path put in front before it leaves.
 */
#include "puzzle/Logic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "puzzle/rules/content/Field.h"

namespace {

constexpr const char* kModesFile = "scene/modes.json";
constexpr const char* kDifficultiesFile = "scene/difficulties.json";

// Each `read` leaves its target alone when the member is absent, so the records' own defaults apply.
void read(Field field, bool& target) {
    target = field.flag(target);
}

void read(Field field, int& target) {
    target = field.integer(target);
}

void read(Field field, float& target) {
    target = field.number(target);
}

void read(Field field, std::string& target) {
    target = field.text(target);
}

void read(Field field, engine::Color& target) {
    if (field.absent()) return;
    const std::optional<engine::Color> color = engine::Color::parse(field.text());
    // The dereference below relies on `refuse` not returning.
    if (!color) field.refuse("a colour");
    target = *color;
}

// For enumerations that may be left out. The `mode` members call `named` directly instead, without
// this check for absence.
template <NamedEnum Enum>
void read(Field field, Enum& target) {
    if (!field.absent()) target = field.named<Enum>();
}

void read(Field json, PuzzleLogic& logic) {
    read(json["millisInitialMax"], logic.millisInitialMax);
    read(json["millisBonusForWord"], logic.millisBonusForWord);
    read(json["coinRewardWin"], logic.coinRewardWin);
    read(json["coinRewardTie"], logic.coinRewardTie);
    read(json["coinRewardLose"], logic.coinRewardLose);
    read(json["resetDuration"], logic.resetDuration);
    read(json["findSpecificWord"], logic.findSpecificWord);
    read(json["allowIntersection"], logic.allowIntersection);
    read(json["allowBending"], logic.allowBending);
    read(json["isHaveRemoteList"], logic.isHaveRemoteList);
    read(json["kXPMode"], logic.kXPMode);
}

void read(Field json, PuzzleTheme& theme) {
    // The icon serves wherever no other picture is named.
    read(json["spriteIcon"], theme.spriteIcon);
    // These three need the icon to be read first. They are assigned on every pass, not just when
    // present: if the base theme names a calendar picture and a mode's theme names only its own
    // icon, the mode's calendar gets that icon, not the base theme's picture.
    theme.spriteIconBoardInfo = json["spriteIconBoardInfo"].text(theme.spriteIcon);
    theme.spriteCalendar = json["spriteCalendar"].text(theme.spriteIcon);
    theme.flatIcon = json["flatIcon"].text(theme.spriteIcon);

    read(json["colorGradientUpper"], theme.colorGradientUpper);
    read(json["colorGradientLower"], theme.colorGradientLower);
    read(json["color"], theme.color);
    read(json["colorSecondary"], theme.colorSecondary);
    read(json["colorTextOver"], theme.colorTextOver);
    read(json["colorTextOverSecondary"], theme.colorTextOverSecondary);
    read(json["colorLightBG"], theme.colorLightBG);
    read(json["colorLightText"], theme.colorLightText);
    read(json["colorLightTextFound"], theme.colorLightTextFound);
    read(json["colorDarkBG"], theme.colorDarkBG);
    read(json["colorDarkText"], theme.colorDarkText);
    read(json["colorDarkTextFound"], theme.colorDarkTextFound);
    read(json["colorHintBg"], theme.colorHintBg);
    read(json["colorDailyLeaderboardPanel"], theme.colorDailyLeaderboardPanel);

    read(json["colorFmtTitle"], theme.colorFmtTitle);
    read(json["colorFmtText"], theme.colorFmtText);
    read(json["colorFmtTextFound"], theme.colorFmtTextFound);
    read(json["colorFmtBonus"], theme.colorFmtBonus);
    read(json["colorFmtBonusFound"], theme.colorFmtBonusFound);
    // Called at the end of each theme pass, so for a mode the second call works on what the first
    // one left.
    theme.setFmtDefault();
}

PuzzleOption readOption(Field json, Field baseTheme) {
    PuzzleOption option;
    read(json["key"], option.key);
    option.mode = json["mode"].named<PuzzleMode>();
    // A mode without a daily table keeps the member as `PuzzleOption` constructed it.
    if (const Field table = json["leaderboardTypes"]; !table.absent()) {
        option.leaderboardTypes = table.named<LeaderboardTypes>();
    }
    read(json["metaMode"], option.metaMode);
    // The base theme goes in first and the mode's own theme is read over the same record, so a
    // mode needs to name only what differs. In the opposite order the base would overwrite the
    // mode's colours. `theme` and `logic` are dereferenced unchecked, so a new `PuzzleOption` has
    // to come with both.
    read(baseTheme, *option.theme);
    read(json["theme"], *option.theme);
    read(json["logic"], *option.logic);
    read(json["shouldLaunchTutorial"], option.shouldLaunchTutorial);
    read(json["showTimer"], option.showTimer);
    read(json["showTimerForDaily"], option.showTimerForDaily);
    read(json["showCoins"], option.showCoins);
    read(json["showCoinsForDaily"], option.showCoinsForDaily);
    read(json["showBoardInfoPopup"], option.showBoardInfoPopup);
    read(json["recoverGame"], option.recoverGame);
    read(json["hasStatByLanguage"], option.hasStatByLanguage);
    read(json["hasStatByGameType"], option.hasStatByGameType);
    read(json["hasStatBySubCategory"], option.hasStatBySubCategory);
    read(json["hasStatByDifficulty"], option.hasStatByDifficulty);
    read(json["unlockLevel"], option.unlockLevel);
    // Has to wait until both layers of the theme have been read.
    option.initThemes();
    return option;
}

DifficultySpec readDifficulty(Field json) {
    DifficultySpec spec;
    read(json["key"], spec.key);
    spec.mode = json["mode"].named<Difficulty>();
    read(json["kXP"], spec.kXP);
    read(json["botRussianRatio"], spec.botRussianRatio);
    read(json["botPassTurnMax"], spec.botPassTurnMax);
    read(json["boardSizeRemote"], spec.boardSizeRemote);
    read(json["boardSize"], spec.boardSize);
    read(json["boardSizeAdventure"], spec.boardSizeAdventure);
    read(json["boardSizeFreeDraw"], spec.boardSizeFreeDraw);
    read(json["boardSizeChallange"], spec.boardSizeChallange);
    read(json["boardSizeArcade"], spec.boardSizeArcade);
    read(json["boardSizeArcadeFreeDraw"], spec.boardSizeArcadeFreeDraw);
    read(json["challangeHintCostInCoins"], spec.challangeHintCostInCoins);
    // Entries are built from the JSON alone, with no record defaults to fall back on.
    spec.arcadeModeRatios = json["arcadeModeRatios"].list([](Field share) {
        return ArcadeModeRatio{share["mode"].named<PuzzleMode>(), share["ratio"].number()};
    });
    return spec;
}

template <class Read>
auto readSceneFile(const std::string& path, Read readRoot) {
    // Reading, parsing and interpreting all happen inside the `try`, so an error deep within one
    // mode is reported with its file too. A missing file gives "scene/modes.json: the file is
    // missing".
    try {
        const std::optional<std::string> text = engine::platform().content().read(path);
        if (!text) throw ContentError("the file is missing");
        const engine::Json file = Field::parseJson(*text);
        // `file` is destroyed on return, so `readRoot` has to hand back records that own their
        // data.
        return readRoot(Field(file));
    } catch (const ContentError& error) {
        throw ContentError(path + ": " + error.what());
    }
}

std::vector<PuzzleOption> readOptions(Field file) {
    // The base theme sits beside the list at the root of the file, and is applied afresh to each
    // option.
    return file["modes"].list([&](Field option) { return readOption(option, file["baseTheme"]); });
}

}  // namespace

// An exception here means that no object comes into being, so a `Logic` with a partly filled table
// cannot exist.
Logic::Logic() : puzzleModes(readSceneFile(kModesFile, readOptions)) {}

// The first match wins. The pointer leads into `puzzleModes` itself, so a change made through it
// is seen by everyone who uses that option.
PuzzleOption* Logic::puzzleSpecByMode(PuzzleMode mode) {
    const auto option = std::find_if(puzzleModes.begin(), puzzleModes.end(), [&](auto& o) { return o.mode == mode; });
    return option != puzzleModes.end() ? &*option : nullptr;
}

PuzzleOption* Logic::puzzleSpecByType(LeaderboardTypes type) {
    const auto option =
        std::find_if(puzzleModes.begin(), puzzleModes.end(), [&](auto& o) { return o.leaderboardTypes == type; });
    return option != puzzleModes.end() ? &*option : nullptr;
}

std::vector<DifficultySpec> Logic::loadDifficulties() {
    // The root of this file is the list itself, unlike the modes file. Each call reads the file
    // again and returns records of its own.
    return readSceneFile(kDifficultiesFile, [](Field file) { return file.list(readDifficulty); });
}
