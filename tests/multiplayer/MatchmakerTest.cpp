#include "multiplayer/protocol/Matchmaker.h"

#include <gtest/gtest.h>

#include "multiplayer/protocol/MatchmakingRecord.h"

namespace {

using Ids = std::vector<std::string>;

engine::DateTime at(double seconds) {
    return engine::DateTime(2025, 3, 9, 17, 5, 0).addSeconds(seconds);
}

class MatchmakerTest : public testing::Test {
protected:
    void joins(const std::string& id, double written, double heard) {
        me.read(id, encodeMM(ChatCode::randomCandidate, id, at(written)), at(heard));
    }
    void leaves(const std::string& id, double when) {
        me.read(id, encodeMM(ChatCode::randomCandidateNoLonger, id, at(when)), at(when));
    }

    Matchmaker me;
};

TEST_F(MatchmakerTest, RecordsHaveOneFormEverywhere) {
    EXPECT_EQ(me.join("me", at(7)), "\x11|me|03/09/2025 17:05:07");
    EXPECT_EQ(me.leaveWith("bob", at(8)), "\x12|me|03/09/2025 17:05:08#\x12|bob|03/09/2025 17:05:08");
    for (const char* bad :
         {"", "\x11|me", "\x11||03/09/2025 17:05:07", "\x11|me|02/30/2025 17:05:07", "\x11|me|-1/99/-999 xx:05:07"}) {
        EXPECT_FALSE(decodeMM(bad)) << bad;
    }
}

TEST_F(MatchmakerTest, ListsFreshCandidatesByTheirLatestRecordAndOnlyOnTheirOwnWord) {
    joins("old", -40, 0);
    for (const char* id : {"ann", "bob", "cy", "ann"}) joins(id, 0, 0);
    EXPECT_EQ(me.mmSorted(), (Ids{"bob", "cy", "ann"}));

    Matchmaker cy;
    cy.join("cy", at(0));
    me.read("cy", "junk##" + cy.leaveWith("bob", at(1)), at(1));
    me.read("eve", encodeMM(ChatCode::randomCandidate, "ghost", at(1)), at(1));
    EXPECT_EQ(me.mmSorted(), (Ids{"bob", "ann"}));

    joins("future", 9999, 1);
    joins("late", 41, 41);
    EXPECT_EQ(me.mmSorted(), Ids{"late"});
}

TEST_F(MatchmakerTest, InvitesTheNextCandidateOnceItsOwnRecordIsBack) {
    joins("me", 0, 0);
    joins("earlier", 0, 0);
    const std::string record = me.join("me", at(1));
    EXPECT_FALSE(me.invite(at(1)));
    me.read("me", record, at(2));
    EXPECT_FALSE(me.invite(at(2)));

    joins("bob", 3, 3);
    EXPECT_EQ(me.invite(at(3)), "bob");
    me.onDeclined("earlier");
    EXPECT_FALSE(me.invite(at(20)));
    me.onDeclined("bob");
    EXPECT_EQ(me.invite(at(20)), "bob");

    EXPECT_EQ(me.leave(at(21)), "\x12|me|03/09/2025 17:05:21");
    EXPECT_FALSE(me.leave(at(21)) || me.invite(at(21)));
}

TEST_F(MatchmakerTest, WaitsOnlyBrieflyForAnInvitedPlayerWhoLeftTheList) {
    me.read("me", me.join("me", at(0)), at(0));
    joins("bob", 0, 0);
    joins("cy", 0, 0);
    ASSERT_EQ(me.invite(at(1)), "bob");
    leaves("bob", 1);
    EXPECT_FALSE(me.invite(at(3)));
    EXPECT_EQ(me.mmLower(), "bob");
    EXPECT_EQ(me.invite(at(6)), "cy");
}

}  // namespace
