// A UDP proxy on loopback that loses a share of the datagrams in both directions. Any number of clients may use it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class LossyProxy {
public:
    explicit LossyProxy(std::uint16_t serverPort, double loss = 0.1);
    ~LossyProxy();

    /// To be used in place of the server's.
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    /// 1 cuts the line.
    void loss(double share) { loss_ = share; }
    int dropped() const { return dropped_; }

private:
    void run(std::uint16_t serverPort);

    int socket_;
    std::uint16_t port_ = 0;
    std::atomic<double> loss_;
    std::atomic<int> dropped_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
