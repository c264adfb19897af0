// The leader-points board: the all-time list, and the monthly list of the player's language with its prizes.
#pragma once

#include <optional>
#include <string>

#include "backend/DBParse.h"
#include "core/frames/FrameBase.h"

class GlobalLeaderList;
class RankRow;

class GlobalLeaderBoard : public FrameBase {
public:
    GlobalLeaderBoard();

    /// Sends the player's two totals to the backend.
    void setGlobalBoard();
    /// Starts an opening, once the frame has been pushed.
    void load();
    /// The backend has closed last month for the player, so the monthly total starts again.
    void beginMonth();

private:
    void onUpdate() override;

    Routine corSync();
    void syncfonk();
    void handleGift(const DBParse::UserGiftSpec& gift);
    void acknowledgeMonth();
    void calculateRemainingTime(const std::string& serverDate);
    void animateGlobalTimer();

    void showBoard(bool isGlobal);
    void loadBoard(bool isGlobal);
    void loadSelf(bool isGlobal);
    void markTab(bool isGlobal);
    void clear();
    void hide();
    void toInfoScreen();

    GlobalLeaderList& globalList;
    GlobalLeaderList& monthlyList;
    Button& btnGlobal = find<Button>("btnGlobal");
    Button& btnMonthly = find<Button>("btnMonthly");
    Node& pnlTimer = find("pnlTimer");
    Text& txtTimer = find<Text>("txtTimer");
    RankRow& pnlLower;
    Image& imgCrownBot = find<Image>("pnlLower/imgCrownBot");

    DBParse::Ranks rankOverGlobal;
    DBParse::Ranks rankLanguage;
    DBParse::RankSpecForGlobal rankSelf;
    DBParse::RankSpecForGlobal rankSelfLang;
    /// On the clock of real seconds.
    std::optional<double> monthEndsAt_;

    /// Owns the downloads of one opening.
    engine::Lifetime opening_;
    RoutineHandle sync_;
    /// A slow reply repeats the gift record, and the backend would refuse a second acknowledgement.
    bool giftHandled_ = false;
    bool closing_ = false;
};
