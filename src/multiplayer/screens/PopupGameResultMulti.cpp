/*
 * Shows the result of a multiplayer match and books its rewards. load() sorts the match into cut
 * off, won, lost or tied, and that choice sets the texts, the leader points and the coins. A
 * counted match then runs a two-phase animation of score and XP bars, while a cut-off one shows
 * its final state at once. The close button stays hidden until the first phase is over. Leaving
 * the dialog pops the board beneath it, and sharing goes from screenshot to upload to link.
 */
#include "multiplayer/screens/PopupGameResultMulti.h"

#include <algorithm>
#include <cmath>

#include "backend/DBParse.h"
#include "backend/progression/Progress.h"
#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/Twe.h"
#include "core/records/SlimUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "puzzle/Puzzle.h"
#include "services/Analytics.h"
#include "services/EarnCoin.h"
#include "services/social/FacebookUtil.h"

namespace {

constexpr int kLeaderPointsForWin = 20;
constexpr int kLeaderPointsForTie = 5;
constexpr float kPhaseSeconds = 0.4f;
constexpr float kBreathSeconds = 0.3f;
/// Of the rise, in each of the two phases.
constexpr float kHalf = 0.5f;
constexpr const char* fshareclick = "icon/done";

}  // namespace

void PopupGameResultMulti::Side::show(const SlimUser& player, float dxp) {
    player.avatar().setImage(imgPlayer);
    txtName.setText(Ext::shownName(player.name()));
    txtLevel.setText(std::to_string(player.level()));
    // The player already holds the XP of this match, so the earlier level of the bar is worked out
    // backwards. 0.30 with a gain of 0.12 starts at 0.18; 0.05 with the same gain would fall below
    // zero and starts at 0.
    xpAfter = player.xpNormalized();
    xpBefore = std::max(0.f, xpAfter - dxp);
}

// A share of 0 is the bar before the match, 1 the bar after it.
void PopupGameResultMulti::Side::riseTo(float share) const {
    imgXP.setFillAmount(engine::lerp(xpBefore, xpAfter, share));
}

PopupGameResultMulti::PopupGameResultMulti() : progressXP(attach<Progress>("progressXP")) {}

PopupGameResultMulti::Side PopupGameResultMulti::findSide(const std::string& suffix) const {
    return {find<Image>("imgPlayer" + suffix), find<Text>("txtName" + suffix), find<Text>("txtLevel" + suffix),
            find<Image>("imgXP" + suffix)};
}

void PopupGameResultMulti::onCreate() {
    Ext::onClickAdd(find<Button>("btnRetry"), [this] { toMultiplayerScreen(); });
    Ext::onClickAdd(btnClose, [this] { toMultiplayerScreen(); });
    Ext::onClickAdd(btnShare, [this] { share(); });
}

std::string PopupGameResultMulti::fmtScore(int left, int right) {
    return Util::format("{0} – {1}", left, right);
}

// To be called once for each finished match, since it pays coins and adds leader points as well as
// filling the dialog.
void PopupGameResultMulti::load(const Puzzle& puzzle, int scoreLocal, int scoreOther, const SlimUser& local,
                                const SlimUser& other, float dxp0, float dxp1) {
    const PuzzleLogic& logic = *puzzle.spec->logic;
    // A match that the opponent left is booked as a win, and says so whatever the scores were by then.
    const bool cutOff = puzzle.cutOff();
    // A cut-off match is never won, and a quitting opponent outweighs the scores: 12 to 15 is
    // still a win if the opponent quit.
    const bool won = !cutOff && (puzzle.opponentQuit() || scoreLocal > scoreOther);
    const bool lost = !won && scoreLocal < scoreOther;
    int coins = logic.coinRewardTie;
    if (cutOff) {
        coins = 0;
        showOutcome(puzzle.matchEnd() == MatchEnd::connectionLost ? fmtConnectionLost : fmtOpponentGone, "cutOff", 0);
    } else if (won) {
        coins = logic.coinRewardWin;
        showOutcome(fmtWin, "won", kLeaderPointsForWin);
    } else if (lost) {
        coins = logic.coinRewardLose;
        showOutcome(fmtLose, "lost", 0);
    } else {
        showOutcome(fmtTie, "tie", kLeaderPointsForTie);
    }
    find("cheer").setActive(won);
    find("txtOpponentLeft").setActive(puzzle.opponentQuit());
    find("txtNotCounted").setActive(cutOff);
    find("trCoinSpawn").setActive(coins > 0);
    // A win or tie earns leader points, so the panel stays up for these even when the coin reward
    // is 0.
    find("rewards").setActive(coins > 0 || (!lost && !cutOff));
    left_.show(local, dxp0);
    right_.show(other, dxp1);
    find<Text>("txtLevel").setText(Ext::tr("NOS#LEVEL {0}", local.level()));
    fshareImage.setPicture(fsharedefault);
    btnShare.setInteractable(true);
    // A match that does not count has nothing to show off.
    btnShare.setActive(!cutOff);
    // Shown again by showScores() or partway through corCountUp().
    btnClose.setActive(false);

    showAnimated();
    // Fills up to the XP before the match; corCountUp() adds the gain later. left_.show() must
    // have run by now.
    progressXP.animFromZero(left_.xpBefore, kPhaseSeconds);
    if (cutOff) {
        showScores(scoreLocal, scoreOther);
    } else {
        start(corCountUp(scoreLocal, scoreOther));
    }
    if (coins > 0) payCoins(coins);
}

// Besides the texts this adds the points to both stored totals, so a second call would count them
// twice. With 0 points the flag is hidden, and neither the totals nor the analytics are touched.
void PopupGameResultMulti::showOutcome(const char* key, const char* picture, int leaderPoints) {
    find<Text>("txtInfoUpper").setText(Ext::tr(key));
    find<Image>("imgIcon").setPicture(std::string(node().data(picture)));
    find("imgGlobalFlag").setActive(leaderPoints > 0);
    if (leaderPoints == 0) return;
    find<Text>("txtGloballPoint").setText(Util::format("+ {0} LP", leaderPoints));
    Prefs::globalLDPoint(Prefs::globalLDPoint() + leaderPoints);
    Prefs::globalLanguagePoint(Prefs::globalLanguagePoint() + leaderPoints);
    Analytics::evGlobalClaim("Multiplayer");
}

void PopupGameResultMulti::payCoins(int coinRewardAmount) {
    find<Text>("txtCoinsWon").setText(Util::format("+ {0}", coinRewardAmount));
    hierarchy().earnCoin().managedLoad(find("trCoinSpawn"), &find("actions"), coinRewardAmount, Main::syncCoinDisplay,
                                       false);
    EarnCoin::report(coinRewardAmount, "Multiplayer");
}

void PopupGameResultMulti::showScores(int scoreLocal, int scoreOther) {
    // Nothing was won, so nothing counts up: the line stands as the board's header had it when the match stopped,
    // and the bars as they were.
    txtScoreMid.setText(fmtScore(scoreLocal, scoreOther));
    left_.riseTo(1);
    right_.riseTo(1);
    // No count-up runs in this case, so the player can leave at once.
    btnClose.setActive(true);
}

// Only the local score counts up; the opponent's stands from the start. With 7 points the first
// phase runs from 0 to 3, as the division drops the half, and the second from 3 to 7. The XP bars
// cover half of their rise in each.
Routine PopupGameResultMulti::corCountUp(int scoreLocal, int scoreOther) {
    co_await countPhase(0, scoreLocal / 2, scoreOther, 0);
    co_await engine::seconds(kBreathSeconds);
    // The player can leave after about 0.7 seconds, without waiting for the second phase.
    btnClose.setActive(true);
    // The player's own two bars end up agreeing.
    progressXP.animTo(left_.xpAfter, kPhaseSeconds);
    co_await countPhase(scoreLocal / 2, scoreLocal, scoreOther, kHalf);
}

Routine PopupGameResultMulti::countPhase(int from, int to, int scoreOther, float shareBefore) {
    // The values are captured by copy because the lambda runs on after this call has returned.
    // From 3 to 7 with shareBefore 0.5, an eased value of 0.5 shows 5 points and the bars at 0.75.
    return engine::over(kPhaseSeconds, [this, from, to, scoreOther, shareBefore](float k) {
        const float eased = Twe::opow3(k);
        const float score = std::nearbyint(engine::lerp(static_cast<float>(from), static_cast<float>(to), eased));
        txtScoreMid.setText(fmtScore(static_cast<int>(score), scoreOther));
        left_.riseTo(shareBefore + kHalf * eased);
        right_.riseTo(shareBefore + kHalf * eased);
    });
}

void PopupGameResultMulti::toMultiplayerScreen() {
    Board& board = *hierarchy().board;
    board.stopDelayedCalls();
    board.puzzle->stateClear();
    // Registered before hide(), so that the board is popped once the dialog is gone. The check on
    // the top frame keeps a different frame from being popped in its place.
    delHideOnce.add(board, [&board] {
        if (board.isFrameTop()) FrameBase::asFramePop();
    });
    hide();
}

void PopupGameResultMulti::hide() {
    // The coin animation is interrupted before the dialog that holds its nodes closes.
    hierarchy().earnCoin().managedInterrupt();
    hideAnimated();
}

void PopupGameResultMulti::share() {
    // Blocks a second press during the upload. The button stays off after that, until load()
    // enables it for the next result.
    btnShare.setInteractable(false);
    fshareImage.setPicture(fshareclick);
    main().screenshot(*this, [this](std::string png) {
        // Only now, or the picture would show the spinner.
        hierarchy().busyIndicator().show();
        main().db->uploadScreenshot(*this, std::move(png), postShare);
    });
}

void PopupGameResultMulti::postShare(const std::optional<std::string>& url) {
    // Comes before the checks, so that the spinner goes on failure too.
    hierarchy().busyIndicator().hideChecked();
    if (!url || url->empty() || !main().fu) return Util::warn("unable to share....");
    main().fu->shareLink(*url);
}
