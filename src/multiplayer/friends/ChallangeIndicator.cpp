/*
 * Queues friends' challenges and shows them one at a time in a banner driven by one coroutine. A
 * sender is looked up among the cached friends, copied into slimUsers, and launch() is started
 * unless it is still running. The entry on show stays at the front of the queue until its time is
 * up, so the opening and turning steps both read the front. launch() opens the banner once, turns
 * it for each further entry and shuts it when the queue runs empty.
 */
#include "multiplayer/friends/ChallangeIndicator.h"

#include <algorithm>

#include "core/Main.h"
#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "services/social/FacebookUtil.h"

namespace tween = engine::tween;

namespace {

constexpr float kPresentSeconds = 1.5f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kBounceScale = 0.97f;
constexpr float kPictureOutSeconds = 0.2f;
constexpr float kBlankSeconds = 0.15f;
constexpr float kLingerSeconds = 1;
/// The next challenger's line rises from this far below.
constexpr float kLineRise = 49;

}  // namespace

void ChallangeIndicator::load(std::string_view sender) {
    const FacebookUtil::Friends friends = main().fu ? main().fu->cachedFriends : nullptr;
    if (!friends || !activeInHierarchy()) return;
    const auto isSender = [sender](const SlimUser& user) { return user.isPhotonAuthId(sender); };
    const auto found = std::ranges::find_if(*friends, isSender);
    // A sender already in the queue, on show or waiting, is not queued twice.
    if (found != friends->end() && std::ranges::none_of(slimUsers, isSender)) loadUser(*found);
}

void ChallangeIndicator::loadUser(const SlimUser& user) {
    slimUsers.push_back(user);
    // A running launch() finds the new entry at its next check of the queue, so two routines never
    // animate the same nodes.
    if (!cor.running()) cor = start(launch());
}

void ChallangeIndicator::onDisable() {
    slimUsers.clear();
    mainobje.setActive(false);
}

Routine ChallangeIndicator::launch() {
    // A challenge may come while the banner is shutting.
    while (!slimUsers.empty()) {
        co_await open();
        // With A and B queued, open() shows A, the first pop leaves B, turnToNext() shows B, and
        // the second pop ends the loop.
        for (slimUsers.pop_front(); !slimUsers.empty(); slimUsers.pop_front()) co_await turnToNext();
        co_await shut();
    }
}

Routine ChallangeIndicator::open() {
    showLines(false);
    nameChallenger();
    slimUsers.front().avatar().setImage(imgAvatar);
    // turnToNext() shrinks the picture and lowers the line, so both are put back before a new
    // opening.
    imgAvatar.node().setScale(1);
    txtInfo.node().setPosition(infoPlace_);
    mainobje.setScale(0);
    mainobje.setActive(true);
    tween::scale(mainobje, 1.f, kGrowSeconds);
    co_await engine::seconds(kGrowSeconds);
    showLines(true);
    tween::scale(mainobje, kBounceScale, kBounceSeconds);
    co_await engine::seconds(kBounceSeconds);
    tween::scale(mainobje, 1.f, kBounceSeconds);
    // The wait starts together with the last 0.3 s tween, so the banner rests for about 1.2 s.
    co_await engine::seconds(kPresentSeconds);
}

Routine ChallangeIndicator::turnToNext() {
    tween::scale(imgAvatar.node(), 0.f, kPictureOutSeconds);
    co_await engine::seconds(kPictureOutSeconds);
    // The picture is swapped at scale 0, so the change is not seen; the line is likewise hidden
    // while it drops and gets its new name.
    slimUsers.front().avatar().setImage(imgAvatar);
    txtInfo.setActive(false);
    txtInfo.node().setPosition(infoPlace_ - Vec2{0, kLineRise});
    co_await engine::seconds(kBlankSeconds);
    nameChallenger();
    txtInfo.setActive(true);
    tween::move(txtInfo.node(), infoPlace_, kBounceSeconds);
    tween::scale(imgAvatar.node(), 1.f, kBounceSeconds);
    co_await engine::seconds(kBounceSeconds + kPresentSeconds);
}

Routine ChallangeIndicator::shut() {
    co_await engine::seconds(kLingerSeconds);
    showLines(false);
    tween::scale(mainobje, 0.f, kGrowSeconds);
    co_await engine::seconds(kGrowSeconds);
    mainobje.setActive(false);
}

void ChallangeIndicator::showLines(bool yes) {
    txtInfo.setActive(yes);
    txtChallangeInvitation.setActive(yes);
}

void ChallangeIndicator::nameChallenger() {
    txtInfo.setText(Ext::tr("MP#Challanged By\n{0}", slimUsers.front().name()));
}
