#include "multiplayer/protocol/UserSpec.h"

#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "multiplayer/protocol/WireFields.h"

namespace {

/// What the game calls a player whose name shows nothing.
constexpr const char* kUnnamed = "Player";

/// An opponent's texts are shown, logged and saved with the last games.
std::string tidy(std::string_view text) {
    const std::string shown = engine::unicode::visible(engine::utf8::sanitise(text));
    return WireFields::withoutSeparators(engine::utf8::substr(shown, 0, UserSpec::kMaxTextLength));
}

/// A social id becomes part of a picture's address and of its file name.
bool isPlainToken(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-") == text.npos;
}

}  // namespace

std::string UserSpec::toStr() const {
    std::string text;
    for (const std::string* field : {&name, &id, &facebookId}) text += tidy(*field) + WireFields::kFieldSeparator;
    return text + WireFields::join({xp, level, numMultiplayerWins, numMultiplayerPlayed, avatarIdx});
}

UserSpec UserSpec::fromStr(std::string_view text) {
    WireFields fields(text);
    UserSpec spec;
    for (std::string* field : {&spec.name, &spec.id, &spec.facebookId}) *field = tidy(fields.text());
    for (int* field : {&spec.xp, &spec.level, &spec.numMultiplayerWins, &spec.numMultiplayerPlayed, &spec.avatarIdx}) {
        *field = fields.number();
    }
    if (!isPlainToken(spec.facebookId)) spec.facebookId.clear();
    if (engine::unicode::trim(spec.name).empty()) spec.name = kUnnamed;
    return spec;
}
