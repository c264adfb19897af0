/*
 * Turns a quest into one row: its text, its rewards, and a bar that fills up to the progress so
 * far. Until the quest is done the row shows the coins as a plain figure; then the claim button
 * takes their place. The row only displays, and the claim itself is recorded elsewhere before
 * showClaimed() plays.
 */
#include "daily/quests/DailyQuestItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "backend/progression/Progress.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/quests/DailyQuest.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Tween.h"

namespace {

constexpr float kFillSeconds = 0.4f;
constexpr float kClaimedAlpha = 0.35f;
// Indexed by the value of Difficulty, so the order has to follow the enum; at() throws for a value
// without an entry.
constexpr std::array kDifficultyKeys{"QUEST#BEGINNER-dif-", "QUEST#EASY-dif-", "QUEST#MEDIUM-dif-",
                                     "QUEST#ADVANCED-dif-"};

std::string describe(const DailyQuest& quest) {
    if (quest.isAnyModeQuest) return Ext::tr("QUEST#Finish {0} Rounds.", quest.aim);
    const std::string difficulty = Ext::tr(kDifficultyKeys.at(static_cast<std::size_t>(quest.difficulty)));
    return Ext::tr("QUEST#Win {0} {1} Rounds", quest.aim, difficulty);
}

// The quest's key is part of the text key, so a new quest needs a matching text.
std::string modeLabel(const DailyQuest& quest) {
    return Ext::tr(quest.isAnyModeQuest ? "QUEST#AnyMode" : Util::format("QUEST#{0}-mode-", quest.key));
}

}  // namespace

DailyQuestItem::DailyQuestItem() : progress(attach<Progress>("progress")) {}

void DailyQuestItem::load(const DailyQuest& quest) {
    const int count = quest.count();
    const bool done = quest.isDone();
    Util::debug("instant fab key : {0} , count  : {1} , isDone  : {2}", quest.key, count, done);

    txtDesc.setText(describe(quest));
    // Rounds past the aim count for nothing more, so the figure stops at the aim.
    txtMode.setText(Util::format("{0} ({1}/{2})", modeLabel(quest), std::min(count, quest.aim), quest.aim));
    txtGlobalPoint.setText(Util::format("+ {0} LP", quest.leaderPoints()));
    txtCoin.setText(Ext::grouped(quest.prize()));
    btnText.setText(Ext::tr("QUEST#Claim") + " " + Ext::grouped(quest.prize()));
    imgCoin.setActive(!done);
    txtCoin.setActive(!done);
    btnTake.setActive(done);
    imgDone.setActive(done);

    imgMode.setPicture(quest.picture);
    imgCorner.setColor(quest.color);
    // The any-mode label keeps the colour it has in the template.
    if (!quest.isAnyModeQuest) txtMode.setColor(quest.color);
    progress.tint(quest.color);
    // Two rounds of five fill the bar to 0.4. The aim must not be zero, which readQuest() sees to
    // by raising it to at least 1.
    progress.animFromZero(static_cast<float>(count) / static_cast<float>(quest.aim), kFillSeconds);
    // A claimed quest still gets its row, but a hidden one, which showExplanationWhenAllClaimed()
    // then does not count.
    setActive(!quest.isExpired());
}

void DailyQuestItem::showClaimed() {
    // Stops further taps while the button fades and the row waits to be hidden.
    btnTake.setInteractable(false);
    engine::tween::fade(btnTake.node(), kClaimedAlpha, kFillSeconds);
    find<engine::Particles>("confetti").play();
}
