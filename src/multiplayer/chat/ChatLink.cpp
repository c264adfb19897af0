/*
 * Runs one ENet connection on a thread of its own. The thread resolves the address, starts to
 * connect, then alternates between passing queued packets to ENet and waiting briefly for one
 * event, until a close reason is set or the link is being destroyed. It meets the caller only at
 * the two queues, guarded by `mutex_`, and at the atomic `stopping_`. The pump's own `closed_`
 * needs no lock, since it is published just once, when the thread ends.
 */
#include "multiplayer/chat/ChatLink.h"

#include <charconv>
#include <chrono>
#include <future>
#include <utility>

#include "engine/platform/Platform.h"
#include "multiplayer/chat/Enet.h"

namespace chat {
namespace {

// The longest wait of one pass, and so roughly the delay before a queued packet is picked up or
// `stopping_` is noticed.
constexpr enet_uint32 kStepMs = 10;
constexpr std::chrono::milliseconds kLinger(300);
constexpr std::size_t kMaxUnreadPackets = 4096;

// Splits at the last colon: "relay:5000" gives host "relay" and port 5000. The port must fill the
// rest of the text and fit its 16-bit field, so "relay:", "relay:50x" and "relay:70000" all give
// none.
std::optional<ENetAddress> lookUp(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    ENetAddress address{};
    const char* end = text.data() + text.size();
    const auto port = std::from_chars(text.data() + colon + 1, end, address.port);
    if (port.ec != std::errc() || port.ptr != end) return std::nullopt;
    if (enet_address_set_host(&address, text.substr(0, colon).c_str()) != 0) return std::nullopt;
    return address;
}

}  // namespace

/// The link's side of the thread: it alone owns the ENet objects.
class ChatLink::Pump {
public:
    explicit Pump(ChatLink& link) : link_(link) {}

    void run(const std::string& address) {
        if (!open(address)) closed_ = CloseReason::unreachable;
        while (!closed_ && !link_.stopping_) {
            sendQueued();
            step();
        }
        if (!closed_) hangUp();
        if (peer_ != nullptr) enet_peer_disconnect_now(peer_, 0);
        const std::lock_guard lock(link_.mutex_);
        // Published last and under the lock, so a reader that sees a reason also gets the packets
        // kept before it.
        link_.incoming_.closed = closed_;
    }

private:
    /// A name look-up cannot be interrupted, so it runs apart: closing the link never waits for it.
    std::optional<ENetAddress> resolve(const std::string& text) const {
        std::packaged_task task(lookUp);
        auto result = task.get_future();
        // The detached thread has its own copy of the text and uses nothing of the link, so it may
        // outlive it. A future from `std::async` would wait in its destructor; this one does not.
        std::thread(std::move(task), text).detach();
        while (result.wait_for(std::chrono::milliseconds(kStepMs)) != std::future_status::ready) {
            if (link_.stopping_) return std::nullopt;
        }
        return result.get();
    }

    bool open(const std::string& text) {
        const std::optional<ENetAddress> address = resolve(text);
        if (address) host_ = createHost(nullptr, 1, kMaxEventBytes);
        if (host_) peer_ = enet_host_connect(host_.get(), &*address, 1, kWireVersion);
        if (peer_ != nullptr) setTimeouts(peer_);
        // True means only that the attempt has begun; its outcome arrives as an event in `step`.
        return peer_ != nullptr;
    }

    void sendQueued() {
        // ENet refuses packets for a peer that is not connected yet, so they stay queued until
        // then.
        if (!connected_) return;
        const std::lock_guard lock(link_.mutex_);
        for (const std::string& packet : link_.outgoing_) sendReliably(peer_, packet);
        link_.outgoing_.clear();
    }

    void step() {
        ENetEvent event{};
        // An oversized or stray datagram also counts as a failure here; a dead network shows as a time-out.
        if (enet_host_service(host_.get(), &event, kStepMs) < 0) {
            // A failed call may return at once; the pause keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
        }
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: connected_ = true; break;
            case ENET_EVENT_TYPE_RECEIVE: keep(takeBytes(event)); break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // The data is the relay's reason. After a time-out ENet reports 0, which is
                // `lost`.
                closed_ = connected_ ? static_cast<CloseReason>(event.data) : CloseReason::unreachable;
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }

    void keep(std::string packet) {
        const std::lock_guard lock(link_.mutex_);
        link_.incoming_.packets.push_back(std::move(packet));
        // Ends the loop in `run`, but the packets already kept can still be received.
        if (link_.incoming_.packets.size() >= kMaxUnreadPackets) closed_ = CloseReason::tooSlow;
        engine::wakeMainLoop();
    }

    void hangUp() {
        if (!connected_) return;
        // Must come first: after `enet_peer_disconnect_later` ENet accepts no more packets for
        // this peer.
        sendQueued();
        enet_peer_disconnect_later(peer_, 0);
        const auto deadline = std::chrono::steady_clock::now() + kLinger;
        while (!closed_ && std::chrono::steady_clock::now() < deadline) step();
    }

    ChatLink& link_;
    HostPtr host_;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    std::optional<CloseReason> closed_;
};

// `thread_` is the last member, so the mutex and the queues exist before the thread uses them.
ChatLink::ChatLink(std::string address) : thread_([this, address = std::move(address)] { Pump(*this).run(address); }) {}

ChatLink::~ChatLink() {
    stopping_ = true;
    thread_.join();
}

void ChatLink::send(std::string packet) {
    const std::lock_guard lock(mutex_);
    outgoing_.push_back(std::move(packet));
}

ChatLink::Incoming ChatLink::receive() {
    const std::lock_guard lock(mutex_);
    // The packets are taken out, but the reason is copied and stays set for later calls.
    return {std::exchange(incoming_.packets, {}), incoming_.closed};
}

}  // namespace chat
