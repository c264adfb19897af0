// What the daily screens all ask of the backend, and how they tell the player that it did not answer.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/DBParse.h"

namespace daily {

engine::DateTime today();
/// By an ICU skeleton such as "dMMM", ordered and punctuated as the interface language does.
std::string dateText(engine::DateTime date, std::string_view skeleton);

/// Posts a time under the player's name, picture and level. A failure is logged.
void postTime(const engine::Lifetime& owner, const std::string& table, const std::string& language,
              engine::DateTime day, std::int64_t millis, std::function<void(std::optional<DBParse::Standing>)> done);

/// False, after the no-connection toast, when there is no network.
bool requireNetwork();
/// Says once that a ranking could not be loaded, however many requests fail together.
void showUnableToLoad();
void showClaimFailed();

}  // namespace daily
