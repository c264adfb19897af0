// The relay program under load on loopback: 2,000 players in one channel, half of them in matches; and a few players
// beside hostile traffic of five kinds at once.
// The aim is to pass a private message on within 10 ms at the 99th percentile, in under 100 MB; and under attack, to
// sign a player in and pass its messages on as fast as without.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "multiplayer/chat/ChatWire.h"
#include "multiplayer/chat/Enet.h"
#include "relay/Ticket.h"
#include "support/ChatUser.h"
#include "support/RelayAttacks.h"

namespace {

constexpr int kPlayers = 2000;
constexpr int kPlayersInMatches = kPlayers / 2;
constexpr int kFriendsEach = 10;
constexpr double kMovesPerSecond = kPlayersInMatches;
constexpr double kHeartbeatsPerSecond = kPlayers / 4.0;
constexpr double kSearchRecordsPerSecond = 10;
constexpr double kLoadSeconds = 10;
constexpr double kPatienceSeconds = 30;
constexpr const char* kChannel = "mm-en";

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The relay in a process of its own, so that its memory can be told from ours.
class RelayProcess {
public:
    explicit RelayProcess(int maxPerAddress = 4000) {
        std::random_device random;
        while (secret.size() < relay::kMinSecretBytes) secret += std::to_string(random());
        std::array<int, 2> in{};
        std::array<int, 2> out{};
        if (pipe(in.data()) != 0 || pipe(out.data()) != 0 || write(in[1], secret.data(), secret.size()) < 0) return;
        close(in[1]);
        spawn(in[0], out[1], std::to_string(maxPerAddress));
        close(in[0]);
        close(out[1]);
        std::array<char, 128> line{};
        if (read(out[0], line.data(), line.size() - 1) > 0) {
            const std::string text = line.data();
            port = static_cast<std::uint16_t>(std::stoi(text.substr(text.rfind(':') + 1)));
        }
        close(out[0]);
    }

    ~RelayProcess() {
        if (pid_ > 0 && kill(pid_, SIGTERM) == 0) waitpid(pid_, nullptr, 0);
    }

    /// The processor time that it has used.
    double cpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string field;
        for (int i = 1; i < 14 && stat >> field; ++i) {
        }
        double user = 0;
        double system = 0;
        stat >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    double peakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

    std::string secret;
    std::uint16_t port = 0;  ///< 0 when it did not start.

private:
    void spawn(int input, int output, const std::string& maxPerAddress) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("lumigrid-relay");
        std::array<const char*, 6> arguments = {program.c_str(),     "--secret-file",       "/dev/stdin",
                                                "--max-per-address", maxPerAddress.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }

    pid_t pid_ = 0;
};

/// Every player has a connection of its own. They share a few sockets and one thread.
class Crowd {
public:
    /// False when not everyone got in.
    bool connect(const RelayProcess& relay) {
        ENetAddress address{0, relay.port};
        enet_address_set_host_ip(&address, "127.0.0.1");
        secret_ = relay.secret;
        const double deadline = now() + kPatienceSeconds;
        while (std::ssize(peers_) < kPlayers && now() < deadline) {
            hosts_.push_back(chat::createHost(nullptr, kPlayersPerSocket, chat::kMaxEventBytes));
            for (int i = 0; i < kPlayersPerSocket; ++i) {
                peers_.push_back(enet_host_connect(hosts_.back().get(), &address, 1, chat::kWireVersion));
                chat::setTimeouts(peers_.back());
            }
            while (online < std::ssize(peers_) && now() < deadline) service();
        }
        return online == kPlayers;
    }

    void play() {
        int heartbeats = 0;
        int records = 0;
        const double start = now();
        for (double elapsed = 0; elapsed < kLoadSeconds; elapsed = now() - start) {
            for (; moves < elapsed * kMovesPerSecond; ++moves) {
                const int player = moves % kPlayersInMatches;
                send(player, chat::SendPrivate{std::to_string(player ^ 1), std::to_string(now())});
            }
            for (; heartbeats < elapsed * kHeartbeatsPerSecond; ++heartbeats) {
                send(heartbeats % kPlayers, chat::SetStatus{4 + heartbeats / kPlayers % 2});
            }
            for (; records < elapsed * kSearchRecordsPerSecond; ++records) {
                send(kPlayersInMatches + records, chat::Publish{kChannel, "\x11|0123456789|03/09/2025 17:05:07"});
            }
            service();
        }
        while (std::ssize(delaysMs) < moves && now() < start + kPatienceSeconds) service();
    }

    int online = 0;
    int moves = 0;
    std::vector<double> delaysMs;

private:
    static constexpr int kPlayersPerSocket = 50;

    void send(int player, const chat::Request& request) {
        chat::sendReliably(peers_[player], chat::encodeRequest(request));
    }

    void service() {
        for (std::size_t i = 0; i < hosts_.size(); ++i) {
            ENetEvent event{};
            int result = enet_host_service(hosts_[i].get(), &event, 0);
            for (; result > 0; result = enet_host_check_events(hosts_[i].get(), &event)) {
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    signIn(static_cast<int>(i) * kPlayersPerSocket + event.peer->incomingPeerID);
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) --online;
                if (event.type == ENET_EVENT_TYPE_RECEIVE) hear(chat::decodeEvent(chat::takeBytes(event)).value());
            }
        }
    }

    void signIn(int player) {
        const std::string id = std::to_string(player);
        send(player, chat::Hello{"bench", id,
                                 relay::signTicket(secret_, id, std::time(nullptr) + relay::kMaxTicketSeconds / 2)});
        chat::AddFriends friends;
        for (int i = 1; i <= kFriendsEach; ++i) friends.userIds.push_back(std::to_string((player + i) % kPlayers));
        send(player, friends);
        send(player, chat::Subscribe{{kChannel}, chat::kHistoryLength});
    }

    void hear(const chat::Event& event) {
        if (std::holds_alternative<chat::Subscribed>(event)) ++online;
        if (const auto* move = std::get_if<chat::PrivateMessage>(&event)) {
            delaysMs.push_back((now() - std::stod(move->message.text)) * 1000);
        }
    }

    std::string secret_;
    std::vector<chat::HostPtr> hosts_;
    std::vector<ENetPeer*> peers_;
};

/// A delay runs from one player's sending to the other's reading, so it includes the crowd's own work.
void relayUnderLoad(benchmark::State& state) {
    const RelayProcess relay;
    Crowd crowd;
    if (relay.port == 0 || !crowd.connect(relay)) return state.SkipWithError("the players could not all connect");
    while (state.KeepRunning()) crowd.play();
    std::vector<double>& delays = crowd.delaysMs;
    if (std::ssize(delays) != crowd.moves) return state.SkipWithError("messages were lost");
    std::sort(delays.begin(), delays.end());
    state.counters["players"] = crowd.online;
    state.counters["messages"] = crowd.moves;
    state.counters["median_ms"] = delays[delays.size() / 2];
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    state.counters["relay_MB"] = relay.peakMegabytes();
}
BENCHMARK(relayUnderLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

using Attacks = std::vector<std::unique_ptr<RelayAttack>>;

/// Every few seconds a new player signs in and joins the channel, and two players trade a message, while the attacks
/// run.
void relayUnderAttack(benchmark::State& state, const std::function<Attacks(const RelayTarget&, double)>& start) {
    constexpr double kAttackSeconds = 60;
    constexpr int kProbes = 8;
    constexpr double kProbeEverySeconds = 5;
    const RelayProcess relay(8);
    if (relay.port == 0) return state.SkipWithError("the relay did not start");
    const std::string address = "127.0.0.1:" + std::to_string(relay.port);
    const auto ticket = [&](const std::string& id) {
        return relay::signTicket(relay.secret, id, std::time(nullptr) + relay::kMaxTicketSeconds / 2);
    };
    ChatUser ann(address, "ann", ticket("ann"));
    ChatUser bob(address, "bob", ticket("bob"));
    if (!ann.connected() || !bob.connected()) return state.SkipWithError("the players could not connect");
    std::vector<double> signInMs;
    std::vector<double> roundTripMs;
    int failed = 0;
    double cpu = 0;
    double seconds = 0;
    while (state.KeepRunning()) {
        const Attacks attacks = start({relay.port, ticket}, kAttackSeconds);
        const double cpuAtStart = relay.cpuSeconds();
        const double start = now();
        for (int probe = 0; probe < kProbes; ++probe) {
            while (now() < start + (probe + 1) * kProbeEverySeconds) {
                ann.client.service();
                bob.client.service();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            const std::string id = "new" + std::to_string(probe);
            const double asked = now();
            ChatUser newcomer(address, id, ticket(id));
            if (newcomer.join("mm-en")) {
                signInMs.push_back((now() - asked) * 1000);
            } else {
                ++failed;
            }
            const double sent = now();
            ann.client.sendPrivateMessage("bob", "move");
            const std::size_t heard = bob.privates.size();
            if (bob.until([&] { return bob.privates.size() > heard; }) && !bob.disconnected) {
                roundTripMs.push_back((now() - sent) * 1000);
            } else {
                ++failed;
            }
        }
        seconds = now() - start;
        cpu = relay.cpuSeconds() - cpuAtStart;
    }
    if (signInMs.empty() || roundTripMs.empty()) return state.SkipWithError("nobody got through");
    std::sort(signInMs.begin(), signInMs.end());
    std::sort(roundTripMs.begin(), roundTripMs.end());
    state.counters["failed"] = failed;
    state.counters["relay_cpu_share"] = cpu / seconds;
    state.counters["sign_in_median_ms"] = signInMs[signInMs.size() / 2];
    state.counters["sign_in_max_ms"] = signInMs.back();
    state.counters["message_max_ms"] = roundTripMs.back();
    state.counters["relay_MB"] = relay.peakMegabytes();
}
/// Half-open handshakes, an account that never answers, accounts that provoke busy answers, 300 accounts that connect
/// again and again, and a flood of record-sized texts, all at once.
Attacks allFive(const RelayTarget& target, double seconds) {
    Attacks attacks;
    attacks.push_back(RelayAttack::halfOpen(target, 520, 8, seconds));
    attacks.push_back(RelayAttack::tarpit(target, seconds));
    attacks.push_back(RelayAttack::provokers(target, 3, seconds));
    attacks.push_back(RelayAttack::reconnectors(target, 300, seconds));
    attacks.push_back(RelayAttack::recordFlood(target, 60, seconds));
    return attacks;
}

Attacks reconnecting(const RelayTarget& target, double seconds) {
    Attacks attacks;
    attacks.push_back(RelayAttack::reconnectors(target, 300, seconds));
    return attacks;
}

BENCHMARK_CAPTURE(relayUnderAttack, allFive, allFive)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(relayUnderAttack, reconnecting, reconnecting)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
