// Ties the backend client to the running game.
#include "backend/BackendHost.h"
#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/widgets/BusyIndicator.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "services/social/FacebookUtil.h"

namespace {

/// Pictures are cached under their social id, which is a number. Other pictures in the folder are not ours to remove.
bool isCachedPicture(std::string_view file) {
    // "12345.png" has idEnd 5 and the rest ".png", so it matches. ".png" fails for want of digits,
    // "12345" for want of an ending, and "12a.png" because its rest is "a.png".
    const auto idEnd = file.find_first_not_of("0123456789");
    return idEnd != 0 && idEnd != std::string_view::npos && file.substr(idEnd) == ".png";
}

class GameBackendHost : public BackendHost {
public:
    // Needs main().me to be set already, since it is dereferenced here.
    FatUser& player() override { return *MonoBehave::main().me; }

    std::string socialToken() override { return social() ? social()->accessToken() : ""; }

    std::vector<std::string> friendIds() override {
        std::vector<std::string> ids;
        // Only the cached friends are used and nothing is fetched, so the list is empty until that
        // cache is filled.
        if (!social() || !social()->cachedFriends) return ids;
        for (const SlimUser& person : *social()->cachedFriends) ids.push_back(person.facebookId());
        return ids;
    }

    void forgetSocialLogin() override {
        // Only the logout depends on the social service; the cached pictures are removed without
        // it too.
        if (social()) social()->logout();
        engine::Files& files = engine::platform().files();
        for (const std::string& file : files.list("")) {
            if (isCachedPicture(file)) files.remove(file);
        }
    }

    void hideBusyIndicator() override { MonoBehave::hierarchy().busyIndicator().hideChecked(); }

private:
    // Looked up afresh on each use and possibly null, hence the checks in the callers.
    static FacebookUtil* social() { return MonoBehave::main().fu.get(); }
};

BackendHost& gameHost() {
    // Built on the first call, so it is ready whenever the first DBParse is made.
    static GameBackendHost host;
    return host;
}

}  // namespace

DBParse::DBParse() : DBParse(gameHost()) {}
