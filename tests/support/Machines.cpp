/*
 * Builds two network namespaces and a veth link between them with unshare, nsenter and ip. A
 * sleeping child holds the host's namespace open, and the constructing thread moves into the
 * other. The order matters: both namespaces must exist before the link, and the link before its
 * addresses.
 */
#include "support/Machines.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto kPoll = 10ms;
constexpr int kPolls = 500;
constexpr const char* kPrefix = "/30";

std::string namespaceOf(pid_t process) {
    return "/proc/" + std::to_string(process) + "/ns/net";
}

}  // namespace

bool Machines::possible() {
    return geteuid() == 0;
}

Machines::Machines() {
    hostKeeper_.emplace(std::vector<std::string>{"unshare", "--net", "sleep", "infinity"});
    const std::string host = namespaceOf(hostKeeper_->id());
    const auto own = std::filesystem::read_symlink("/proc/thread-self/ns/net");
    // The child starts in this thread's namespace, so the two links are equal until its unshare
    // has taken effect.
    for (int i = 0; std::filesystem::read_symlink(host) == own; ++i) {
        if (i == kPolls || !hostKeeper_->running()) throw std::runtime_error("the host's namespace was not made");
        std::this_thread::sleep_for(kPoll);
    }

    // The open descriptor is the destructor's way back once the thread has left this namespace.
    ownNamespace_ = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (ownNamespace_ < 0 || unshare(CLONE_NEWNET) != 0)
        throw std::runtime_error("the player's namespace was not made");
    const std::vector<std::string> there = onHost();
    const auto onBoth = [&](std::vector<std::string> command) {
        ChildProcess::run(command);
        command.insert(command.begin(), there.begin(), there.end());
        ChildProcess::run(command);
    };
    onBoth({"ip", "link", "set", "lo", "up"});
    // The peer is made straight in the host's namespace, which lets both ends be called link0.
    ChildProcess::run({"ip", "link", "add", "link0", "type", "veth", "peer", "name", "link0", "netns",
                       std::to_string(hostKeeper_->id())});
    ChildProcess::run({"ip", "address", "add", std::string(kPlayerAddress) + kPrefix, "dev", "link0"});
    std::vector<std::string> hostAddress = there;
    hostAddress.insert(hostAddress.end(),
                       {"ip", "address", "add", std::string(kHostAddress) + kPrefix, "dev", "link0"});
    ChildProcess::run(hostAddress);
    onBoth({"ip", "link", "set", "link0", "up"});
}

Machines::~Machines() {
    if (ownNamespace_ >= 0) {
        // Moves only the calling thread, so the object must be destroyed on the thread that made
        // it.
        setns(ownNamespace_, CLONE_NEWNET);
        close(ownNamespace_);
    }
}

std::vector<std::string> Machines::onHost() const {
    return {"nsenter", "--net=" + namespaceOf(hostKeeper_->id())};
}
