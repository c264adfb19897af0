// What the three rankings of a day share: the request, the player's own row and the way back.
#pragma once

#include <string>
#include <vector>

#include "backend/DBParse.h"
#include "core/frames/FrameBase.h"
#include "engine/ui/ScrollView.h"

class RankRow;

class RankingFrame : public FrameBase {
public:
    /// Opened from a round's result, it returns past the finished board.
    void Close();

protected:
    explicit RankingFrame(std::string_view closeButton);

    /// Empties the list and shows the busy indicator. Earlier requests are no longer answered.
    void beginLoading();
    void requestRanks(const std::string& table, engine::DateTime day);
    void failLoading();
    /// Shows the rows that have arrived.
    virtual void reload() = 0;
    /// The player's own row.
    virtual void reloadSelf();

    void onUpdate() override;

    engine::ScrollView& ladderScroll = find<engine::ScrollView>("ladderScroll");
    Node& layLadder = ladderScroll.content();
    Text& txtHeaderDate = find<Text>("txtHeaderDate");
    /// Stands in for a list that is too short to show.
    Node& emptyPanel;
    RankRow& userSelf;

    std::vector<DBParse::RankSpec> rankOverall;
    std::vector<DBParse::RankSpec> rankFriends;
    DBParse::RankSpec rankSelf;
    /// Owns the requests of one opening.
    engine::Lifetime opening;
};
