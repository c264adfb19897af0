// One record of the matchmaking channel: a player joins or leaves the list of candidates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "multiplayer/protocol/ChatCode.h"

struct MatchmakingRecord {
    ChatCode code = ChatCode::randomCandidate;
    std::string id;
    /// When it was written, in UTC.
    engine::DateTime time;
};

/// The code's character, "|", the id, "|", and the time as "MM/dd/yyyy HH:mm:ss".
std::string encodeMM(ChatCode code, std::string_view id, engine::DateTime time);
/// None when a field is missing or the time cannot be read.
std::optional<MatchmakingRecord> decodeMM(std::string_view record);
