// The dialog that ends a match: both players, the scores, and the outcome's coins and leader points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/dialogs/PopupBase.h"

class Progress;
class Puzzle;
class SlimUser;

class PopupGameResultMulti : public PopupBase {
public:
    static constexpr const char* fmtWin = "RESULT-MP#You Win";
    static constexpr const char* fmtLose = "RESULT-MP#You Lose";
    static constexpr const char* fmtTie = "RESULT-MP#Unpossible, A Tie!";
    static constexpr const char* fmtConnectionLost = "RESULT-MP#Connection lost";
    static constexpr const char* fmtOpponentGone = "RESULT-MP#Opponent disconnected";

    PopupGameResultMulti();

    /// Shows the dialog and pays. `dxp0` and `dxp1` are the shares of a level that the two players gained.
    void load(const Puzzle& puzzle, int scoreLocal, int scoreOther, const SlimUser& local, const SlimUser& other,
              float dxp0, float dxp1);

    static std::string fmtScore(int left, int right);

private:
    /// One player's column.
    struct Side {
        Image& imgPlayer;
        Text& txtName;
        Text& txtLevel;
        Image& imgXP;
        float xpBefore = 0;
        float xpAfter = 0;

        void show(const SlimUser& player, float dxp);
        void riseTo(float share) const;
    };

    Side findSide(const std::string& suffix) const;
    void onCreate() override;

    void showOutcome(const char* key, const char* picture, int leaderPoints);
    void payCoins(int coinRewardAmount);
    /// The scores of a match that was cut off, at once.
    void showScores(int scoreLocal, int scoreOther);
    Routine corCountUp(int scoreLocal, int scoreOther);
    Routine countPhase(int from, int to, int scoreOther, float shareBefore);

    void toMultiplayerScreen();
    static void hide();
    void share();
    static void postShare(const std::optional<std::string>& url);

    Side left_ = findSide("Left");
    Side right_ = findSide("Right");
    Progress& progressXP;
    Text& txtScoreMid = find<Text>("txtScoreMid");
    Button& btnClose = find<Button>("btnClose");
    Button& btnShare = find<Button>("btnShare");
    Image& fshareImage = btnShare.find<Image>("icon");
    const std::string fsharedefault = fshareImage.picture();
};
