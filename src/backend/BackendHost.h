// What the backend client needs of the game around it.
#pragma once

#include <string>
#include <vector>

class FatUser;

class BackendHost {
public:
    virtual ~BackendHost() = default;

    virtual FatUser& player() = 0;
    /// The social network's access token; empty when nobody is logged in there.
    virtual std::string socialToken() = 0;
    virtual std::vector<std::string> friendIds() = 0;
    /// Logs out of the social network and removes the pictures cached from it.
    virtual void forgetSocialLogin() = 0;
    virtual void hideBusyIndicator() = 0;
};
