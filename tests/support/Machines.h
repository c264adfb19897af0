// Two machines on one: network namespaces of their own, joined by a virtual link, with addresses that exist only
// inside them. The host is a namespace held open by a child process; this test process plays from the other one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

class Machines {
public:
    static constexpr const char* kHostAddress = "10.213.47.1";
    static constexpr const char* kPlayerAddress = "10.213.47.2";

    /// Only root makes namespaces.
    static bool possible();

    /// Moves this thread, and so every thread and program that it starts from now on, onto the player's machine.
    /// Throws `std::runtime_error` when a namespace or the link cannot be made.
    Machines();
    /// Brings this thread back to the machine that it came from; the namespaces go with the last program in them.
    ~Machines();
    Machines(const Machines&) = delete;
    Machines& operator=(const Machines&) = delete;

    /// Put before a command, runs it on the host.
    std::vector<std::string> onHost() const;

private:
    std::optional<ChildProcess> hostKeeper_;
    int ownNamespace_ = -1;
};
