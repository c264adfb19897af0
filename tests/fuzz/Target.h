// A fuzz target: one reader of outside input, and what must hold whatever it is given.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

class Target {
public:
    virtual ~Target() = default;

    /// Tells whether the input was taken for sound. Any exception is a finding.
    virtual bool run(std::string_view input) = 0;
};

inline void require(bool condition, const std::string& rule) {
    if (!condition) throw std::logic_error("broken: " + rule);
}

using Factory = std::unique_ptr<Target> (*)();

/// By name, which is also that of the target's folder in seeds/.
const std::map<std::string, Factory>& targets();

std::unique_ptr<Target> playerRecord();
std::unique_ptr<Target> cache();
std::unique_ptr<Target> oldSettings();
std::unique_ptr<Target> savedRound();
std::unique_ptr<Target> resumedRound();
std::unique_ptr<Target> backendReply();
std::unique_ptr<Target> backendClient();
std::unique_ptr<Target> chatMessage();
std::unique_ptr<Target> relayPackets();

}  // namespace fuzz
