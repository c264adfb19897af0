// The client of one outside service: it collects events and posts them in batches, once, without waiting for anyone.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"

namespace engine {
struct HttpRequest;
}

/// A batch is {"app": ..., "installation": ..., "events": [...]}; each event has a "type" and its UTC "time".
class EventUploader : public engine::Lifetime {
public:
    /// Without an address nothing is kept and nothing is sent.
    explicit EventUploader(std::string address) : address_(std::move(address)) {}

    bool enabled() const { return !address_.empty(); }
    const std::string& address() const { return address_; }

    /// `fields` is an object.
    void add(const char* type, const engine::Json& fields);
    /// Once a frame: posts the batch when it is full or has waited long enough.
    void update();
    void flush();
    /// Posts what is left before the process ends, waiting briefly.
    void flushBlocking();
    /// Drops what has not been posted.
    void discard() { pending_.clear(); }

    /// Names this installation to the services. Random, made on first use and kept in the preferences.
    static std::string installationId();
    static void resetInstallationId();

private:
    engine::HttpRequest takeBatch();

    std::string address_;
    /// As JSON texts.
    std::vector<std::string> pending_;
    double oldestTime_ = 0;
};
