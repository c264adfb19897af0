// Tickets: the backend's short-lived proof that a client may use a user id.
//
// A ticket is "EXPIRY.SIGNATURE": the expiry in Unix seconds, and the HMAC-SHA256 of "EXPIRY.USERID" under the secret
// that backend and relay share, in lower-case hexadecimal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace relay {

inline constexpr std::size_t kMinSecretBytes = 32;
/// A ticket that claims to last longer than this is refused.
inline constexpr std::int64_t kMaxTicketSeconds = 600;

std::string signTicket(std::string_view secret, std::string_view userId, std::int64_t expiry);
bool isValidTicket(std::string_view secret, std::string_view userId, std::string_view ticket, std::int64_t now);

}  // namespace relay
