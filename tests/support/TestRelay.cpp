/*
 * Signs tickets with a random secret that the relay shares, and serves that relay on a thread
 * until stop() raises the flag and joins.
 */
#include "support/TestRelay.h"

#include <ctime>
#include <random>

#include "relay/Ticket.h"

namespace {

std::string randomSecret() {
    std::random_device random;
    std::string secret;
    while (secret.size() < relay::kMinSecretBytes) secret += std::to_string(random());
    return secret;
}

}  // namespace

TestRelay::TestRelay() : secret_(randomSecret()), server_({secret_}), thread_([this] { server_.run(stopping_); }) {}

std::string TestRelay::ticket(std::string_view userId) const {
    return relay::signTicket(secret_, userId, std::time(nullptr) + relay::kMaxTicketSeconds / 2);
}

void TestRelay::stop() {
    stopping_ = true;
    // After an explicit stop() the destructor calls it again and finds nothing to join.
    if (thread_.joinable()) thread_.join();
}
