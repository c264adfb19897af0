// The codes of the match protocol and the form of a private message: one character for the code, then the payload.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The numbers travel. The rematch codes and `randomMatchFound` are reserved and never sent.
enum class ChatCode {
    busy = 0,
    languageMismatch = 1,
    challange = 2,
    challangeAccepted = 3,
    challangeRejected = 4,
    rematch = 5,
    rematchAccepted = 6,
    rematchRejected = 7,
    emote = 8,
    quit = 9,
    specGame = 10,
    specMove = 11,
    specUser = 12,
    randomMatch = 13,
    randomMatchAccepted = 14,
    randomMatchRejected = 15,
    randomMatchFound = 16,
    randomCandidate = 17,
    randomCandidateNoLonger = 18,
};

struct CodedChatMessage {
    /// A peer may send a value that has no name.
    ChatCode code = ChatCode::busy;
    std::string data;
};

std::string encodeChatCode(ChatCode code, std::string_view data = {});
/// None for an empty message.
std::optional<CodedChatMessage> decodeChatCode(std::string_view message);

/// The index in an emote's payload, or none when it lies outside the list.
std::optional<int> decodeEmote(std::string_view data, int emoteCount);
