/*
 * Converts requests and events to bytes and back, and holds the name check and the texts for close
 * reasons. Each record's `fields` ties its members in order, and both `Writer` and `Reader` walk
 * that tuple, so the two directions cannot disagree on the layout. Overloads of `put` and `get`
 * recurse through records and lists down to numbers and texts. Writing checks no limits; reading
 * enforces them and rejects the whole packet on a fault.
 */
#include "multiplayer/chat/ChatWire.h"

#include <algorithm>
#include <utility>

namespace chat {
namespace {

constexpr std::size_t kTypeBytes = 1;
constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kNumberBytes = 4;
constexpr std::size_t kByteBits = 8;

class Writer {
public:
    // `Publish{"a", "hi"}` has index 3 and becomes the bytes 03, 01 00 61, 02 00 68 69. Reordering
    // the types in the variant therefore changes the wire format.
    template <class Packet>
    static std::string encode(const Packet& packet) {
        Writer writer;
        writer.putUnsigned(packet.index(), kTypeBytes);
        std::visit([&](const auto& record) { writer.put(record); }, packet);
        // A member is not moved implicitly on return; without the move the bytes would be copied.
        return std::move(writer.bytes_);
    }

private:
    // Lowest byte first: 300 in two bytes is 2C 01. Bits beyond the width are dropped, so a count
    // above 65535 would be written wrongly; callers have to keep to the limits.
    void putUnsigned(std::size_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes_ += static_cast<char>(value >> (kByteBits * i));
    }

    void put(std::int32_t number) { putUnsigned(static_cast<std::uint32_t>(number), kNumberBytes); }

    void put(const std::string& text) {
        putUnsigned(text.size(), kCountBytes);
        bytes_ += text;
    }

    template <class Item>
    void put(const std::vector<Item>& items) {
        putUnsigned(items.size(), kCountBytes);
        for (const Item& item : items) put(item);
    }

    template <class Record>
    void put(const Record& record) {
        // The comma fold runs left to right, which fixes the field order. An empty tuple, as in
        // `Welcome`, writes nothing after the type byte.
        std::apply([&](const auto&... field) { (put(field), ...); }, Record::fields(record));
    }

    std::string bytes_;
};

/// After the first fault every further read gives zero or nothing, so only the end needs a check.
class Reader {
public:
    template <class Packet>
    static std::optional<Packet> decode(std::string_view bytes, std::size_t maxBytes) {
        if (bytes.size() > maxBytes) return std::nullopt;
        Reader reader(bytes);
        // Empty input reads as type 0 and yields a blank first record, but `failed_` is set by
        // then and the check below rejects it.
        std::optional<Packet> packet = blank<Packet>(reader.takeUnsigned(kTypeBytes));
        if (packet) std::visit([&](auto& record) { reader.get(record); }, *packet);
        if (reader.failed_ || !reader.rest_.empty()) return std::nullopt;
        return packet;
    }

private:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // Turns the run-time type into a variant by trying each index in turn. With the six request
    // types, type 6 matches none and gives none.
    template <class Packet, std::size_t Index = 0>
    static std::optional<Packet> blank(std::size_t type) {
        if constexpr (Index < std::variant_size_v<Packet>) {
            return type == Index ? Packet(std::in_place_index<Index>) : blank<Packet, Index + 1>(type);
        } else {
            return std::nullopt;
        }
    }

    // Compares with what is left before cutting, so it never reads past the input. The result
    // points into the caller's bytes.
    std::string_view take(std::size_t count) {
        failed_ = failed_ || count > rest_.size();
        if (failed_) return {};
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::size_t takeUnsigned(std::size_t width) {
        std::size_t value = 0;
        const std::string_view bytes = take(width);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Without the cast to unsigned, a byte such as 90 could be sign-extended and set all
            // the higher bits.
            value |= std::size_t{static_cast<unsigned char>(bytes[i])} << (kByteBits * i);
        }
        return value;
    }

    // Checked before anything is sized by it: a list count of 65535 fails and gives 0, so a tiny
    // packet cannot force a large allocation.
    std::size_t takeCount(std::size_t limit) {
        const std::size_t count = takeUnsigned(kCountBytes);
        failed_ = failed_ || count > limit;
        return failed_ ? 0 : count;
    }

    void get(std::int32_t& number) { number = static_cast<std::int32_t>(takeUnsigned(kNumberBytes)); }
    // The assignment copies, so the decoded text does not depend on the input buffer. `isName` is
    // not applied here.
    void get(std::string& text) { text = take(takeCount(kMaxTextBytes)); }

    template <class Item>
    void get(std::vector<Item>& items) {
        items.resize(takeCount(kMaxListItems));
        for (Item& item : items) get(item);
    }

    template <class Record>
    void get(Record& record) {
        std::apply([&](auto&... field) { (get(field), ...); }, Record::fields(record));
    }

    std::string_view rest_;
    bool failed_ = false;
};

}  // namespace

// The value may be any number the other end sent, so whatever matches no case shares the text of
// `lost`; the result is never null.
const char* describe(CloseReason reason) {
    switch (reason) {
        case CloseReason::lost: break;
        case CloseReason::unreachable: return "the relay cannot be reached";
        case CloseReason::wrongVersion: return "client and relay are of different versions";
        case CloseReason::badTicket: return "no valid ticket was presented";
        case CloseReason::badPacket: return "a packet was malformed or out of turn";
        case CloseReason::tooFast: return "the client sent too much";
        case CloseReason::tooSlow: return "the client fell too far behind";
        case CloseReason::replaced: return "the same user connected from elsewhere";
        case CloseReason::shutdown: return "the relay was stopped";
    }
    return "the connection was lost";
}

bool isName(std::string_view text) {
    // The limit counts bytes, not characters. Taking each byte as unsigned lets UTF-8 through,
    // whose bytes from 80 up would be negative in a signed `char` and pass for control characters.
    return !text.empty() && text.size() <= kMaxNameBytes &&
           std::none_of(text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; });
}

std::string encodeRequest(const Request& request) {
    return Writer::encode(request);
}
std::string encodeEvent(const Event& event) {
    return Writer::encode(event);
}

std::optional<Request> decodeRequest(std::string_view bytes) {
    return Reader::decode<Request>(bytes, kMaxRequestBytes);
}
std::optional<Event> decodeEvent(std::string_view bytes) {
    // A full history fits: with names of 64 bytes and texts of 1024, 100 messages take 1 + 66 + 2
    // + 100 * 1092 = 109269 of the 131072 bytes.
    return Reader::decode<Event>(bytes, kMaxEventBytes);
}

}  // namespace chat
