// Ties the backend client to the running game.
#include "backend/BackendHost.h"
#include "backend/DBParse.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "services/social/FacebookUtil.h"

namespace {

bool isCachedPicture(std::string_view file) {
    constexpr std::string_view kExtension = ".png";
    return file.ends_with(kExtension) && Avatar::isSafeSocialId(file.substr(0, file.size() - kExtension.size()));
}

class GameBackendHost : public BackendHost {
public:
    FatUser& player() override { return *MonoBehave::main().me; }

    std::string socialToken() override { return social() ? social()->accessToken() : ""; }

    std::vector<std::string> friendIds() override {
        std::vector<std::string> ids;
        if (!social() || !social()->cachedFriends) return ids;
        for (const SlimUser& person : *social()->cachedFriends) ids.push_back(person.facebookId());
        return ids;
    }

    void forgetSocialLogin() override {
        if (social()) social()->logout();
        engine::Files& files = engine::platform().files();
        for (const std::string& file : files.list("")) {
            if (isCachedPicture(file)) files.remove(file);
        }
    }

    void hideBusyIndicator() override {
        // PENDING: hierarchy().busyIndicator().hideChecked()
    }

private:
    static FacebookUtil* social() { return MonoBehave::main().fu.get(); }
};

BackendHost& gameHost() {
    static GameBackendHost host;
    return host;
}

}  // namespace

DBParse::DBParse() : DBParse(gameHost()) {}
