// Ties the social-network wrapper to the running game.
#include "core/Main.h"
#include "services/social/FacebookUtil.h"

FacebookUtil::FacebookUtil()
    : FacebookUtil([](const std::string& id, const std::string& name, const std::string& mail) {
          MonoBehave::main().onFacebookLogin(id, name, mail);
      }) {}
