// One friend's row in the friends dialog. Its node is named by the friend's chat id.
#pragma once

#include <memory>
#include <string>

#include "core/MonoBehave.h"
#include "multiplayer/protocol/ChatCode.h"

class SlimUser;

class ChallangeItem : public MonoBehave {
public:
    static constexpr const char* fmtLocalChallangeAccepted = "MP#Challanged accepted!";
    static constexpr const char* fmtLocalChallangeDeclined = "MP#Challanged declined!";
    static constexpr const char* fmtRemoteBusy = "MP#{0} is busy!";
    static constexpr const char* fmtChallangeInProgress = "MP#Challange in progress!";
    static constexpr const char* fmtRemoteChallangedLocal = "MP#{0} Challanged you!";
    static constexpr const char* fmtLanguageMismatch = "MP-CHALLANGE#LANGUAGE MISMATCH";

    explicit ChallangeItem(std::shared_ptr<const SlimUser> buddy);

    const SlimUser& buddy() const { return *friend_; }

    /// Ready to challenge. Online friends go to the top of the list, the others to its end.
    void setDefault();
    void syncOnlineStatus(bool first);
    /// Offers to accept or decline the friend's challenge.
    void setChallangedBy();
    void setChallangeResponse(ChatCode code);

private:
    void challange();
    void respond(bool accept);
    void delayChallange(float seconds);
    /// The name alone, with no button.
    void setEmpty();
    void setStatus(const std::string& text);

    const std::shared_ptr<const SlimUser> friend_;
    Button& btnChallange = find<Button>("btnChallange");
    Node& layAnswer = find("layAnswer");
    Image& imgOnlineStatus = find<Image>("imgOnlineStatus");
    Text& txtUpper = find<Text>("txtUpper");
    Text& txtLower = find<Text>("txtLower");
    Text& txtStatus = find<Text>("txtStatus");
    bool isDefault_ = false;
};
