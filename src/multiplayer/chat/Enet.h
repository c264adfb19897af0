// The few ENet helpers that both ends of a chat connection use. For source files only: it brings in ENet.
#pragma once

#include <enet/enet.h>

#include <memory>
#include <string>
#include <string_view>

namespace chat {

/// A peer that has not answered for this long is gone.
inline constexpr enet_uint32 kSilenceLimitMs = 8000;
inline constexpr enet_uint32 kPingIntervalMs = 2000;

struct HostDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostPtr = std::unique_ptr<ENetHost, HostDeleter>;

/// A host with one reliable channel that listens on `address`, or only calls out when that is null. Null on failure.
inline HostPtr createHost(const ENetAddress* address, std::size_t peers, std::size_t maxPacketBytes) {
    // Packets that arrive out of order wait in memory; by default ENet lets each peer fill 32 MB.
    // The room must hold the largest lawful burst: once it is full, ENet refuses even the packet that it waits for.
    constexpr std::size_t kWaitingPackets = 32;
    static const bool ready = enet_initialize() == 0;
    HostPtr host(ready ? enet_host_create(address, peers, 1, 0, 0) : nullptr);
    if (host) {
        host->maximumPacketSize = maxPacketBytes;
        host->maximumWaitingData = maxPacketBytes * kWaitingPackets;
    }
    return host;
}

inline void setTimeouts(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kSilenceLimitMs, kSilenceLimitMs);
    enet_peer_ping_interval(peer, kPingIntervalMs);
}

/// Queues the bytes for reliable delivery in order. The packet belongs to ENet; null when it was not queued.
inline ENetPacket* sendReliably(ENetPeer* peer, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr || enet_peer_send(peer, 0, packet) == 0) return packet;
    enet_packet_destroy(packet);
    return nullptr;
}

/// The bytes of a receive event, whose packet is released.
inline std::string takeBytes(const ENetEvent& event) {
    std::string bytes(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return bytes;
}

}  // namespace chat
