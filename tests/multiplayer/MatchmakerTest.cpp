/*
 * Drives matchmakers purely through records and a clock that the tests supply, so nothing here
 * waits or needs a network. A search starts with join, whose record must come back through read
 * before invite names anybody. Declines, departures and elapsed time then decide who is asked
 * next, and leave or leaveWith ends the search. Candidates stand in the order in which their
 * latest records were read, so the order of the read calls matters.
 */
#include "multiplayer/protocol/Matchmaker.h"

#include <gtest/gtest.h>

#include "multiplayer/protocol/MatchmakingRecord.h"

namespace {

using Ids = std::vector<std::string>;

// Counts from 17:05:00, so at(7) is the 17:05:07 of the expected texts; a negative value gives an
// earlier time.
engine::DateTime at(double seconds) {
    return engine::DateTime(2025, 3, 9, 17, 5, 0).addSeconds(seconds);
}

class MatchmakerTest : public testing::Test {
protected:
    // The time inside the record and the reader's clock are separate, so a test can deliver a
    // stale record or one from the future.
    void joins(const std::string& id, double written, double heard) {
        me.read(id, encodeMM(ChatCode::randomCandidate, id, at(written)), at(heard));
    }
    void leaves(const std::string& id, double when) {
        me.read(id, encodeMM(ChatCode::randomCandidateNoLonger, id, at(when)), at(when));
    }

    // gtest builds a new fixture for each test, so no search or candidate carries over.
    Matchmaker me;
};

TEST_F(MatchmakerTest, RecordsHaveOneFormEverywhere) {
    EXPECT_EQ(me.join("me", at(7)), "\x11|me|03/09/2025 17:05:07");
    EXPECT_EQ(me.leaveWith("bob", at(8)), "\x12|me|03/09/2025 17:05:08#\x12|bob|03/09/2025 17:05:08");
    // In turn: nothing at all, no time, an empty id, a day that February lacks, and a time that is
    // no number.
    for (const char* bad :
         {"", "\x11|me", "\x11||03/09/2025 17:05:07", "\x11|me|02/30/2025 17:05:07", "\x11|me|-1/99/-999 xx:05:07"}) {
        EXPECT_FALSE(decodeMM(bad)) << bad;
    }
}

TEST_F(MatchmakerTest, ListsFreshCandidatesByTheirLatestRecordAndOnlyOnTheirOwnWord) {
    // Already 40 seconds old when it is heard, so it never makes the list.
    joins("old", -40, 0);
    // The second record of ann moves her behind cy instead of listing her twice.
    for (const char* id : {"ann", "bob", "cy", "ann"}) joins(id, 0, 0);
    EXPECT_EQ(me.mmSorted(), (Ids{"bob", "cy", "ann"}));

    Matchmaker cy;
    cy.join("cy", at(0));
    // The unreadable and empty pieces are skipped. The message also says that bob leaves, but cy
    // sent it, so only cy goes.
    me.read("cy", "junk##" + cy.leaveWith("bob", at(1)), at(1));
    me.read("eve", encodeMM(ChatCode::randomCandidate, "ghost", at(1)), at(1));
    EXPECT_EQ(me.mmSorted(), (Ids{"bob", "ann"}));

    joins("future", 9999, 1);
    // By now the records of bob and ann are 41 seconds old and drop out.
    joins("late", 41, 41);
    EXPECT_EQ(me.mmSorted(), Ids{"late"});
}

TEST_F(MatchmakerTest, InvitesTheNextCandidateOnceItsOwnRecordIsBack) {
    joins("me", 0, 0);
    joins("earlier", 0, 0);
    const std::string record = me.join("me", at(1));
    EXPECT_FALSE(me.invite(at(1)));
    me.read("me", record, at(2));
    // The one listed before this player's own record is not invited: of two searchers, the earlier
    // invites the later, so they do not invite each other.
    EXPECT_FALSE(me.invite(at(2)));

    joins("bob", 3, 3);
    EXPECT_EQ(me.invite(at(3)), "bob");
    // A decline from somebody who was not invited leaves the invitation to bob open, so there is
    // nobody new to ask.
    me.onDeclined("earlier", at(4));
    EXPECT_FALSE(me.invite(at(4)));
    me.onDeclined("bob", at(4));
    EXPECT_EQ(me.invite(at(4)), "bob");

    EXPECT_EQ(me.leave(at(21)), "\x12|me|03/09/2025 17:05:21");
    // Leaving gives a record only while a search is on; the second call finds none.
    EXPECT_FALSE(me.leave(at(21)) || me.invite(at(21)));
}

TEST_F(MatchmakerTest, WaitsOnlyBrieflyForAnInvitedPlayerWhoLeftTheList) {
    me.read("me", me.join("me", at(0)), at(0));
    joins("bob", 0, 0);
    joins("cy", 0, 0);
    ASSERT_EQ(me.invite(at(1)), "bob");
    leaves("bob", 1);
    // Two seconds after bob left, his answer may still be on its way; five seconds after, cy gets
    // the turn.
    EXPECT_FALSE(me.invite(at(3)));
    EXPECT_EQ(me.mmLower(), "bob");
    EXPECT_EQ(me.invite(at(6)), "cy");
}

TEST_F(MatchmakerTest, PassesOverACandidateThatNeverAcceptsForTheRestOfTheSearch) {
    me.read("me", me.join("me", at(0)), at(0));
    for (const char* id : {"mute", "refuses", "bob"}) joins(id, 0, 0);
    ASSERT_EQ(me.invite(at(0)), "mute");
    EXPECT_FALSE(me.invite(at(Matchmaker::kAnswerSeconds - 1)));
    // It lists itself again and again, and stays passed over.
    joins("mute", 4, 4);
    double t = Matchmaker::kAnswerSeconds;
    // The player called refuses declines every invitation at once, so the loop ends only when the
    // turn passes to bob.
    for (; t < 30 && me.mmLower() != "bob"; t += 0.5) {
        const std::optional<std::string> invited = me.invite(at(t));
        if (invited == "refuses") me.onDeclined("refuses", at(t));
        ASSERT_NE(invited, "mute") << t;
    }
    EXPECT_EQ(me.mmLower(), "bob");
    // The extra second leaves room for the half-second steps.
    EXPECT_LE(t, Matchmaker::kAnswerSeconds + Matchmaker::kDeclineSeconds + 1);
    // A new search gives everyone a new chance.
    me.read("me", me.join("me", at(31)), at(31));
    joins("mute", 31, 31);
    EXPECT_EQ(me.invite(at(31)), "mute");
}

/// Two players who tap five seconds apart, and an account that lists itself after every real record and every 3 s and
/// answers nothing: they meet long before the bot would come.
TEST(MatchmakerTarpitTest, TwoPlayersMeetAroundAnAccountThatNeverAnswers) {
    struct Searcher {
        std::string id;
        double tapsAt = 0;
        Matchmaker matchmaker;
        std::string partner;
    };
    std::vector<Searcher> players{{"ann", 0}, {"ben", 5}};
    std::vector<std::pair<std::string, std::string>> channel;
    const auto publish = [&](const std::string& sender, const std::string& text) {
        channel.emplace_back(sender, text);
    };
    // Far enough back that the silent account writes in the very first step.
    double pitWroteAt = -10;
    // Negative means not met yet, which also keeps the loop running.
    double metAt = -1;
    for (double t = 0; t < Matchmaker::kCandidateSeconds && metAt < 0; t += 0.1) {
        bool pitWrites = t - pitWroteAt >= 3;
        for (Searcher& player : players) {
            if (t >= player.tapsAt && !player.matchmaker.searching() && player.partner.empty())
                publish(player.id, player.matchmaker.join(player.id, at(t)));
        }
        // Takes the messages and leaves the channel empty for the next step. Each player reads all
        // of them in the same order, its own included.
        for (const auto& [sender, text] : std::exchange(channel, {})) {
            pitWrites = pitWrites || (sender != "pit" && text.starts_with("\x11"));
            for (Searcher& player : players) player.matchmaker.read(sender, text, at(t));
        }
        if (pitWrites) {
            pitWroteAt = t;
            for (Searcher& player : players) {
                player.matchmaker.read("pit", encodeMM(ChatCode::randomCandidate, "pit", at(t)), at(t));
            }
        }
        for (Searcher& inviter : players) {
            const std::optional<std::string> invited = inviter.matchmaker.invite(at(t));
            // With no invitation, or one to the silent account, no player matches and the
            // invitation simply stays unanswered.
            const auto other = std::find_if(players.begin(), players.end(), [&](auto& p) { return p.id == invited; });
            if (other == players.end()) continue;
            // A player with an open invitation of its own turns others down.
            if (!other->matchmaker.mmLower().empty()) {
                inviter.matchmaker.onDeclined(other->id, at(t));
                continue;
            }
            // The one who accepts takes both off the list in its own message; the inviter then
            // confirms its own departure, as others believe only that.
            publish(other->id, other->matchmaker.leaveWith(inviter.id, at(t)));
            publish(inviter.id, inviter.matchmaker.leave(at(t)).value());
            inviter.partner = other->id;
            other->partner = inviter.id;
            metAt = t;
        }
    }
    EXPECT_EQ(players[0].partner, "ben");
    EXPECT_GE(metAt, 5);
    EXPECT_LT(metAt, 5 + 3 * Matchmaker::kAnswerSeconds);
}

}  // namespace
