// The home of the multiplayer mode: the player's record, the recent matches and the two ways into a match. It connects
// the session whenever it comes to the top, and launches every match.
#pragma once

#include <string>
#include <vector>

#include "core/frames/FrameBase.h"
#include "multiplayer/protocol/GameSpec.h"

class ChallangeIndicator;
class MPAvatarItem;
class MPXpItem;
class PopupWaiting;
class SlimUser;

class MultiplayerScreen : public FrameBase {
public:
    struct Slot {
        MPAvatarItem& avatar;
        MPXpItem& xp;
    };

    MultiplayerScreen();

    const Slot slot;

    void onAsFramePush(bool byPop) override;
    void onAsFrameWillPop() override { cancelAll(); }

    void close();
    /// Opens the waiting dialog. Cancelling it returns the session to the lobby.
    PopupWaiting& showWaiting(const SlimUser* other, bool canQuit);
    /// Ends a search, a challenge or a launch, and closes its dialog. A match on the board goes on.
    void abandonArrangements();
    /// The opponent gave up before the set-up: the waiting dialog says so, and offers only its close button.
    void opponentCancelled();

    /// Announces a challenge with the banner and the badge.
    void setChallangedBy(const std::string& sender);
    void remChallangedIndicator(const std::string& id);

private:
    void onCreate() override;
    void onUpdate() override;

    void setProfile();
    void showStatistics();
    void syncButtons();
    void toTab(bool isMultiplayer);
    void setLastGames();

    void connectToLobby();
    /// Connects again once the player's chat id has changed under the screen.
    void followChatId();
    void setDelegates();
    void onLoginFacebook(bool success);
    void challangeRandom();
    void challangeFriends();
    void cancelAndToLobby();
    void cancelAll();
    Routine corDelayedLaunchGame(GameSpec spec, float dur0, float dur1);

    void addChallangedIndicator(const std::string& id);
    void syncChallangedIndicator();

    Button& btnChallangeRandom = find<Button>("btnChallangeRandom");
    Button& btnChallangeFriend = find<Button>("btnChallangeFriend");
    Button& btnTabLastGames = find<Button>("btnTabLastGames");
    Node& layTabLastGames = find("layTabLastGames");
    Node& imgFacebookLogo = find("imgFacebookLogo");
    Node& layOnline = find("layOnline");
    Node& layOffline = find("layOffline");
    ChallangeIndicator& cm;
    /// One entry for each announcement.
    std::vector<std::string> ChallangeSender;
};
