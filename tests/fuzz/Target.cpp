/*
 * Maps each target's name to the function that makes it; a target is made only when a caller
 * invokes the factory it looked up.
 */
#include "fuzz/Target.h"

const std::map<std::string, fuzz::Factory>& fuzz::targets() {
    static const std::map<std::string, Factory> all{
        {"player-record", playerRecord},   {"cache", cache},
        {"old-settings", oldSettings},     {"saved-round", savedRound},
        {"resumed-round", resumedRound},   {"backend-reply", backendReply},
        {"backend-client", backendClient}, {"chat-message", chatMessage},
        {"relay-packets", relayPackets},
    };
    return all;
}
