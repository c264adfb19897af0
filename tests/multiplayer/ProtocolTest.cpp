/*
 * Pins down the texts that two devices exchange and the rules for reacting to them. The specs are
 * written and read back, with damaged or hostile input in between, to show what is replaced,
 * zeroed or refused. The dispatch test then checks which action each state takes for a message,
 * depending on its sender, and the last test limits how often busy is answered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "multiplayer/chat/ChatWire.h"
#include "multiplayer/protocol/GameSpec.h"
#include "multiplayer/protocol/MatchDispatch.h"
#include "multiplayer/protocol/MoveSpec.h"
#include "multiplayer/protocol/UserSpec.h"

namespace {

using namespace std::string_literals;

TEST(MatchProtocolTest, AMessageIsItsCodeCharacterAndItsPayload) {
    // The s suffix keeps the zero byte; as a plain literal this would be an empty string, which
    // decodes to nothing.
    EXPECT_EQ(encodeChatCode(ChatCode::busy), "\0"s);
    EXPECT_EQ(decodeChatCode("\0"s)->code, ChatCode::busy);
    EXPECT_EQ(decodeChatCode("\2de")->data, "de");
    EXPECT_FALSE(decodeChatCode(""));
    EXPECT_EQ(decodeEmote("7", 8), 7);
    // Text that is no number falls back to emote 0, while a number outside 0 to 7 gives no emote
    // at all.
    EXPECT_EQ(decodeEmote("7x", 8), 0);
    EXPECT_FALSE(decodeEmote("8", 8) || decodeEmote("-1", 8));
}

TEST(MatchProtocolTest, ASetUpWithAnUnknownDifficultyIsDropped) {
    GameSpec spec;
    ASSERT_TRUE(spec.fromStr(GameSpec::forMatch(-77).toStr()));
    EXPECT_FALSE(spec.fromStr("4|0|0|0|1|0") || spec.fromStr("-1|0|0|0|1|0"));
    // The refused texts have left the earlier set-up in place, with -77 as its fifth field.
    EXPECT_EQ(spec.toStr(), "2|0|0|0|-77|0");
}

TEST(MatchProtocolTest, MissingAndUnreadableNumbersOfAMoveAreZero) {
    MoveSpec move;
    move.fromStr("1|2|3|4|5|1");
    EXPECT_TRUE(move.p0 == Ivec2(1, 2) && move.p1 == Ivec2(3, 4) && move.word == 5 && move.isFinishingMove());
    // A letter, an empty field and a number too large for 32 bits become 0, -4 survives as the
    // second coordinate of p1, and the two fields that are absent become 0.
    move.fromStr("x||99999999999|-4");
    EXPECT_EQ(move.toStr(), "0|0|0|-4|0|0");
}

TEST(MatchProtocolTest, AProfileKeepsItsFieldsWhateverItsTextsHold) {
    const UserSpec sent{"Zoë|the#1", "u7", "123", 40, 5, 6, 9, 10002};
    // The field separator and the hash in the name turn into spaces, so the fields after it keep
    // their places.
    EXPECT_EQ(UserSpec::fromStr(sent.toStr()).toStr(), "Zoë the 1|u7|123|40|5|6|9|10002");
    // An invalid byte can become U+FFFD, which takes three bytes in UTF-8, so 5000 of them could
    // grow to 15000; the profile must still fit into one chat message.
    EXPECT_LT(UserSpec{.name = std::string(5000, '\xff')}.toStr().size(), chat::kMaxTextBytes);

    const UserSpec hostile = UserSpec::fromStr("a\n\xff|id|../../secret");
    EXPECT_EQ(hostile.name, "a \uFFFD");
    // A path in place of the id is dropped whole.
    EXPECT_EQ(hostile.facebookId, "");
    // Bell, escape, backspace, zero-width space, byte-order mark, direction override and a control of the upper half.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"A\ad\x1b[2Ja\b", "A d [2Ja "},
        {"\u200bB\ufeffen\u202e\u0085", "Ben "},
        {"\u200b\u202e\u2028", "Player"},
        {"", "Player"},
    };
    // Control characters become spaces, invisible ones vanish, and a name with nothing left to
    // show becomes Player.
    for (const auto& [sent, shown] : names) EXPECT_EQ(UserSpec::fromStr(sent + "|u7|").name, shown) << sent;
}

TEST(MatchProtocolTest, EachStateTakesOnlyItsOwnMessagesFromTheRightSender) {
    using enum MatchAction;
    using enum MPState;
    // The expected actions for one code in one state, when it comes from bob, whom the context
    // names, and when it comes from eve.
    struct Case {
        MPState state;
        ChatCode code;
        MatchAction fromPartner;
        MatchAction fromStranger;
    };
    // Only the exceptions are listed; a pair of state and code that is absent here must get the
    // default worked out in the loop below.
    const std::vector<Case> cases = {
        {lobby, ChatCode::challange, challengedBy, challengedBy},
        {mmRandom, ChatCode::busy, invitationDeclined, ignore},
        {mmRandom, ChatCode::randomMatchRejected, invitationDeclined, ignore},
        {mmRandom, ChatCode::randomMatch, answerInvitationRejected, answerInvitationRejected},
        {mmRandom, ChatCode::randomMatchAccepted, invitationAccepted, answerBusy},
        {mmFriend, ChatCode::challange, challengedBy, challengedBy},
        {mmFriend, ChatCode::challangeAccepted, challengeAccepted, answerBusy},
        {mmFriend, ChatCode::busy, showChallengeResponse, showChallengeResponse},
        {mmFriend, ChatCode::languageMismatch, showChallengeResponse, showChallengeResponse},
        {mmFriend, ChatCode::challangeRejected, showChallengeResponse, showChallengeResponse},
        {engaged, ChatCode::specUser, takeUser, ignore},
        {engaged, ChatCode::specGame, takeGame, ignore},
        {engaged, ChatCode::quit, opponentCancelled, ignore},
        {playing, ChatCode::specUser, takeUser, ignore},
        {playing, ChatCode::specMove, takeMove, ignore},
        {playing, ChatCode::emote, takeEmote, ignore},
        {playing, ChatCode::quit, opponentQuit, ignore},
        {playing, ChatCode::busy, opponentDone, ignore},
    };
    for (const MPState state : {lobby, mmRandom, mmFriend, engaged, playing, idle}) {
        // A code is a single character, so 256 values cover every message that can arrive, unknown
        // codes included.
        for (int number = 0; number < 256; ++number) {
            const CodedChatMessage message{static_cast<ChatCode>(number), "en"};
            // Code 0 is busy itself. Answering it with busy could send the two devices back and
            // forth without end.
            const MatchAction otherwise = number == 0 ? ignore : answerBusy;
            Case expected{state, message.code, otherwise, otherwise};
            for (const Case& each : cases) {
                if (each.state == state && each.code == message.code) expected = each;
            }
            // Names the pair in a failure, which would otherwise be hard to find among 1536.
            SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(state) << ", code " << number);
            EXPECT_EQ(dispatchMessage({state, "en", "bob", "bob", true}, "bob", message), expected.fromPartner);
            EXPECT_EQ(dispatchMessage({state, "en", "bob", "bob", false}, "eve", message), expected.fromStranger);
        }
    }
    // The context names nobody here, so the invitation is accepted; the table expects a rejection
    // for the same code while bob is named.
    EXPECT_EQ(dispatchMessage({mmRandom}, "eve", {ChatCode::randomMatch}), acceptInvitation);
    // The table sends the player's own language, en; here de differs from it, and the challenge is
    // refused for that.
    EXPECT_EQ(dispatchMessage({mmFriend, "en"}, "bob", {ChatCode::challange, "de"}), answerLanguageMismatch);
}

TEST(MatchProtocolTest, BusyGoesToASenderOnceInAWhileAndToFewSendersAtATime) {
    BusyAnswers answers;
    int toEve = 0;
    // About 200 requests in ten seconds get four answers.
    for (double t = 0; t < 10; t += 0.05) toEve += answers.mayAnswer("eve", t) ? 1 : 0;
    EXPECT_EQ(toEve, 4);

    BusyAnswers crowd;
    std::vector<std::string> heard;
    for (int i = 0; i < 10; ++i) {
        const std::string sender = "sender" + std::to_string(i);
        // Ten senders ask at the same moment, and only the first three are answered.
        if (crowd.mayAnswer(sender, 20)) heard.push_back(sender);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"sender0", "sender1", "sender2"}));
    // The three answers given at 20 still count after half the period, so even a sender who has
    // had none must wait; after the full period there is room again.
    EXPECT_FALSE(crowd.mayAnswer("sender9", 20 + BusyAnswers::kSeconds / 2));
    EXPECT_TRUE(crowd.mayAnswer("sender9", 20 + BusyAnswers::kSeconds));
    // A clock that goes back forgets what it counted.
    EXPECT_TRUE(crowd.mayAnswer("sender0", 1));
}

}  // namespace
