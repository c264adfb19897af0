/*
 * Packs a chat code and its payload into one string and unpacks it again.
 */
#include "multiplayer/protocol/ChatCode.h"

#include "multiplayer/protocol/WireFields.h"

std::string encodeChatCode(ChatCode code, std::string_view data) {
    // Busy is 0, so the string may begin with a null character and must be handled by length.
    return static_cast<char>(code) + std::string(data);
}

std::optional<CodedChatMessage> decodeChatCode(std::string_view message) {
    if (message.empty()) return std::nullopt;
    return CodedChatMessage{static_cast<ChatCode>(static_cast<unsigned char>(message[0])),
                            std::string(message.substr(1))};
}

std::optional<int> decodeEmote(std::string_view data, int emoteCount) {
    const int index = WireFields::toNumber(data);
    if (index < 0 || index >= emoteCount) return std::nullopt;
    return index;
}
