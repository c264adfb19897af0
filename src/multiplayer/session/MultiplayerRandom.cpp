// The search for a random opponent, and the bot that steps in when there is none.
#include <functional>
#include <string>

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "multiplayer/Multiplayer.h"
#include "puzzle/I18n.h"
#include "puzzle/Puzzle.h"
#include "puzzle/rules/GlobalRandom.h"

namespace {

constexpr float kPollSeconds = 0.1f;

}  // namespace

void Multiplayer::challangeRandom() {
    backToLobby();
    playingAgainstFriend = false;
    setState(MPState::mmRandom);
    start(corMatchmake(botSpawnsInSeconds));
}

Routine Multiplayer::corMatchmake(float seconds) {
    sendMsgChannel(matchmaker_.join(localAuthID, nowUniversal()));
    const float end = engine::gameTime() + seconds;
    while (engine::gameTime() < end && mpState == MPState::mmRandom) {
        mmSendLower();
        co_await engine::seconds(kPollSeconds);
    }
    if (mpState == MPState::mmRandom) botSpawn();
}

void Multiplayer::onChannelMessages(const std::string& channel, const std::vector<std::string>& senders,
                                    const std::vector<std::string>& messages) {
    if (channel != channelNameMatchmake) return Util::debug("messages of the channel {0} were dropped", channel);
    const engine::DateTime now = nowUniversal();
    for (std::size_t i = 0; i < senders.size() && i < messages.size(); ++i) {
        matchmaker_.read(senders[i], messages[i], now);
    }
    mmSendLower();
}

void Multiplayer::mmSendLower() {
    if (const auto invited = matchmaker_.invite(nowUniversal())) sendCode(*invited, ChatCode::randomMatch);
}

void Multiplayer::mmLeave() {
    if (const auto record = matchmaker_.leave(nowUniversal())) sendMsgChannel(*record);
}

void Multiplayer::acceptInvitation(const std::string& inviter) {
    sendMsgChannel(matchmaker_.leaveWith(inviter, nowUniversal()));
    sendCode(inviter, ChatCode::randomMatchAccepted);
    engage(inviter);
    start(corRandomLocalAccept());
}

void Multiplayer::invitationAccepted(const std::string& invited) {
    // A record counts only from the player it names, so the one that the other side wrote for us does not.
    mmLeave();
    engage(invited);
    start(corRandomOtherAccepted());
}

void Multiplayer::botInterrupt() {
    stopRoutines();
    cancelTimedCalls();
    bot.reset();
}

void Multiplayer::botSpawn() {
    mmLeave();
    botInterrupt();
    bot = std::make_shared<BotConf::Bot>();
    // The shared sequence was last seeded by something that is the same for everyone, such as the day's order of the
    // categories, which would give every player the same bot all day. This player and this moment choose it instead.
    const std::size_t player = std::hash<std::string>{}(main().me->id());
    GlobalRandom::reseed(engine::platform().clock().tickCount() ^ static_cast<std::int32_t>(player));
    const auto anyAvatar = [] { return hierarchy().colors->randomAvatarIndex(); };
    otherPlayer = BotConf::randomProfile(main().i18n->now->alphabet(), Ext::languageCode(), anyAvatar).toSlim();
    otherJoined();
    sendSpecGame();
    start(corBot(BotConf::Bot::kFirstWaitSeconds));
    Util::log("bot spawned");
}

Routine Multiplayer::corBot(float firstWait) {
    // A turn can end the round, and what follows from that may drop the session's own pointer.
    const std::shared_ptr<BotConf::Bot> player = bot;
    player->diffSpec = main().specByDifficulty(Difficulty::advanced);
    player->emote = recvEmote;
    player->emoteCount = static_cast<int>(hierarchy().colors->emotes.size());
    player->find = botFindWord;
    player->startOver();
    co_await engine::seconds(firstWait);
    while (player->run()) co_await engine::seconds(BotConf::Bot::nextWait());
    Util::log("bot terminated");
    if (bot == player) bot.reset();
}

bool Multiplayer::botFindWord() {
    Puzzle* round = liveRound();
    if (!round) return true;  // The board is still to come.
    const std::vector<Board::Word>& words = hierarchy().board->words;
    const auto wordAt = [&words](int i) -> const Board::Word& { return words[static_cast<std::size_t>(i)]; };
    const auto picked =
        BotConf::Bot::pickWord(static_cast<int>(words.size()), [&](int i) { return round->state.isFound(i); });
    if (!picked) return round->numWordsRemaining() > 0;
    const Board::Word& word = wordAt(*picked);
    round->onRemoteMove(word.indexBeforeShuffle, word.item->p0(), word.item->pEnd());
    return true;
}
