// The connection to the in-house analytics service: its account, its user record and this run's session record.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/rest/ParseRest.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"

/// Failures are not reported. An operation before the session has started connects instead, and its data is lost.
class PellanConnect : public engine::Lifetime {
public:
    PellanConnect(std::string appId, std::string server, std::string clientKey);
    ~PellanConnect();

    bool isInitialized() const { return isInitialized_; }

    void Connect();
    void updateSession();
    /// With `lastWords` it waits a moment for the save, because the process is about to end.
    void UpdateSessionTime(int sessionTime, bool lastWords = false);
    void SendEvent(const std::string& event_name, const engine::Json& value, const engine::Json& props);
    void SaveAbTests(const std::string& abTestName, const engine::Json& variant);
    void SaveAttribution(const engine::Json& attribution);

private:
    void RegisterOrLogin();
    void onSignedIn(const engine::Json& user);
    void UpdateUserMeta();
    void StartPellanSession();
    engine::Json addMeta() const;
    /// False when there is no session yet; a connection is then started.
    bool ready();
    void saveUser(const engine::Json& fields, std::function<void()> then);
    void saveSession();
    ParseRequest sessionUpdate() const;
    ParseRequest signedIn(std::string method, std::string path, const engine::Json& body) const;

    ParseRest client_;
    bool connecting_ = false;
    bool isInitialized_ = false;

    std::string userId_;
    std::string sessionToken_;
    engine::DateTime userCreatedAt_;
    engine::DateTime loginCreatedAt_;
    /// The user record's own fields, without those that the service manages.
    std::unique_ptr<engine::Json> pellanUser_;

    /// Empty until the service has answered the session record's creation.
    std::string sessionId_;
    std::optional<int> sessionTime_;
    bool sessionChanged_ = false;
};
