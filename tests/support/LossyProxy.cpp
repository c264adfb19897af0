/*
 * Passes datagrams between loopback clients and one server on a thread of its own, dropping each
 * with the given probability. Clients write to the front socket, and each client port gets a
 * further socket towards the server, so an answer's socket tells which client it is for. The
 * constructor binds the front socket before the thread starts, and the destructor joins the thread
 * before closing it.
 */
#include "support/LossyProxy.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kPollMs = 10;
constexpr std::size_t kLargestDatagram = 4096;

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

int openSocket() {
    return socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
}

/// Each client has a socket of its own towards the server, which tells the answers apart.
class Routes {
public:
    // Port 0 fills the front socket's place, so that one index serves both vectors.
    explicit Routes(int front) : sockets{{front, POLLIN, 0}}, clientPorts{0} {}
    ~Routes() {
        // Starts at 1 because the front socket belongs to the proxy.
        for (std::size_t i = 1; i < sockets.size(); ++i) close(sockets[i].fd);
    }

    int socketFor(std::uint16_t clientPort) {
        const auto index = std::find(clientPorts.begin(), clientPorts.end(), clientPort) - clientPorts.begin();
        if (index == std::ssize(clientPorts)) {
            clientPorts.push_back(clientPort);
            sockets.push_back({openSocket(), POLLIN, 0});
        }
        return sockets[index].fd;
    }

    /// The first is the one that clients write to.
    std::vector<pollfd> sockets;
    std::vector<std::uint16_t> clientPorts;
};

}  // namespace

LossyProxy::LossyProxy(std::uint16_t serverPort, double loss) : socket_(openSocket()), loss_(loss) {
    // Port 0 lets the system choose a free one, which getsockname then tells.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (bind(socket_, generic(address), size) != 0 || getsockname(socket_, generic(address), &size) != 0) {
        close(socket_);
        throw std::runtime_error("the proxy cannot listen");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, serverPort] { run(serverPort); });
}

LossyProxy::~LossyProxy() {
    stopping_ = true;
    thread_.join();
    close(socket_);
}

void LossyProxy::run(std::uint16_t serverPort) {
    Routes routes(socket_);
    // Seeded by default, so the sequence of draws is the same in every run.
    std::mt19937 random;
    std::array<char, kLargestDatagram> data{};
    while (!stopping_) {
        // The timeout bounds how long a stop can go unnoticed on an idle line.
        poll(routes.sockets.data(), routes.sockets.size(), kPollMs);
        // By index, since `socketFor` may add to the vector within the loop and move its elements.
        for (std::size_t i = 0; i < routes.sockets.size(); ++i) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            // Every socket is tried, whether poll reported it or not, so the read must not block.
            const ssize_t count =
                recvfrom(routes.sockets[i].fd, data.data(), data.size(), MSG_DONTWAIT, generic(from), &size);
            if (count < 0) continue;
            if (std::bernoulli_distribution(loss_)(random)) {
                ++dropped_;
                continue;
            }
            const bool toServer = i == 0;
            sockaddr_in to = loopback(toServer ? serverPort : routes.clientPorts[i]);
            // Answers leave by the front socket, so a client gets them from the address it wrote
            // to.
            sendto(toServer ? routes.socketFor(ntohs(from.sin_port)) : socket_, data.data(), count, 0, generic(to),
                   sizeof to);
        }
    }
}
