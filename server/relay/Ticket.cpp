/*
 * Signs a user id together with an expiry, and checks a ticket by signing again with the expiry
 * read from its front and comparing the whole text. Signer and checker share one routine, so their
 * format cannot drift apart.
 */
#include "relay/Ticket.h"

#include <sodium.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace relay {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hexSignature(std::string_view secret, std::string_view text) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be started");
    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
    crypto_auth_hmacsha256_init(&state, bytesOf(secret), secret.size());
    crypto_auth_hmacsha256_update(&state, bytesOf(text), text.size());
    crypto_auth_hmacsha256_final(&state, mac.data());
    // Two digits for each of the 32 bytes and one place for the closing zero: 65.
    std::array<char, 2 * mac.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), mac.data(), mac.size());
}

}  // namespace

std::string signTicket(std::string_view secret, std::string_view userId, std::int64_t expiry) {
    const std::string head = std::to_string(expiry) + '.';
    return head + hexSignature(secret, head + std::string(userId));
}

bool isValidTicket(std::string_view secret, std::string_view userId, std::string_view ticket, std::int64_t now) {
    std::int64_t expiry = 0;
    // Reading stops at the first character that is no digit. What follows, or a spelling such as
    // "01700", is caught by the comparison below.
    if (std::from_chars(ticket.data(), ticket.data() + ticket.size(), expiry).ec != std::errc()) return false;
    // With `now` at 1000, expiries from 1001 to 1600 pass.
    if (expiry <= now || expiry > now + kMaxTicketSeconds) return false;
    const std::string expected = signTicket(secret, userId, expiry);
    // The sizes are compared first because `sodium_memcmp` reads `expected.size()` bytes from
    // both.
    return ticket.size() == expected.size() && sodium_memcmp(ticket.data(), expected.data(), expected.size()) == 0;
}

}  // namespace relay
