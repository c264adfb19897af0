// The relay on the network: a hub behind one UDP port, served by one thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace relay {

class Server {
public:
    struct Options {
        std::string secret;
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;  ///< 0 takes a free one.
        /// Keeps one machine from taking many places: enough for the players of one household behind one address.
        std::size_t maxClientsPerAddress = 8;
    };

    /// Throws `std::runtime_error` when the secret is too short or the address cannot be bound.
    explicit Server(const Options& options);
    ~Server();

    std::uint16_t port() const;

    /// Serves until `stop` is set, then tells every client that it is over.
    void run(const std::atomic<bool>& stop);

private:
    class Network;
    std::unique_ptr<Network> network_;
};

}  // namespace relay
