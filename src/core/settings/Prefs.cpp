#include "core/settings/Prefs.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"

namespace {

engine::Store& store() {
    return engine::platform().store();
}

}  // namespace

Prefs::DelChangedStr Prefs::onChangedUser(key_user);
Prefs::DelChangedBool Prefs::onChangedBlindMode(key_blind_mode);
Prefs::DelChangedBool Prefs::onChangedHaptic(key_haptic);
Prefs::DelChangedBool Prefs::onChangedNightMode(key_night_mode);
Prefs::DelChangedBool Prefs::onChangedGridMode(key_grid_mode);
Prefs::DelChangedBool Prefs::onChangedNotifications(key_notifications);
Prefs::DelChangedBool Prefs::onChangedShowBoardTimer(key_show_board_timer);
Prefs::DelChangedBool Prefs::onChangedSoundMode(key_sound_mode);
Prefs::DelChangedBool Prefs::onChangedMusicMode(key_music_mode);
Prefs::DelChangedInt Prefs::onDailyQuestCount(key_daily_quest_count);
Prefs::DelChangedStr Prefs::onDailyQuestDate(key_daily_quest_date);
Prefs::DelChangedBool Prefs::onChangedGlobalLogin(key_global_first_login);
Prefs::DelChangedInt Prefs::onChangeGlobalPoint(key_global_point);
Prefs::DelChangedInt Prefs::onChangeGlobalLanguagePoint(key_global_language_point);

bool Prefs::hasKey(std::string_view key) {
    return store().has(key);
}

std::optional<std::string> Prefs::findStr(std::string_view key) {
    if (!hasKey(key)) return std::nullopt;
    return getStr(key);
}

std::string Prefs::getStr(std::string_view key, std::string_view def) {
    return store().getString(key, def);
}

int Prefs::getInt(std::string_view key, int def) {
    return store().getInt(key, def);
}

std::string Prefs::setStr(std::string_view key, std::string_view value) {
    store().setString(key, value);
    return std::string(value);
}

int Prefs::setInt(std::string_view key, int value) {
    store().setInt(key, value);
    return value;
}

void Prefs::deleteKey(std::string_view key) {
    store().remove(key);
}

void Prefs::deleteAll() {
    store().deleteAll();
}

void Prefs::save() {
    store().save();
}

bool Prefs::tutorialCompleted(std::string_view modeKey) {
    return getBool(tutorialCompletedPrefix + std::string(modeKey));
}

void Prefs::tutorialComplete(std::string_view modeKey) {
    setBool(tutorialCompletedPrefix + std::string(modeKey), true);
}

Difficulty Prefs::difficulty() {
    return enumFromInt<Difficulty>(getInt(key_difficulty)).value_or(Difficulty::beginner);
}

PuzzleMode Prefs::puzzleMode() {
    return enumFromInt<PuzzleMode>(getInt(key_puzzle_mode)).value_or(PuzzleMode::classic);
}

BoardFontSize Prefs::boardFontSize() {
    const auto size = static_cast<BoardFontSize>(getInt(key_board_font_size));
    return size == BoardFontSize::medium || size == BoardFontSize::large ? size : BoardFontSize::none;
}
