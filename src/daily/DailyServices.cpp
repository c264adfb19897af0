/*
 * Stateless helpers that reach the clock, the backend and the dialogs through the running game's
 * shared objects. Requests are bound to the caller's lifetime, and a failed ranking is told by
 * dialog or by toast, depending on what is already on screen.
 */
#include "daily/DailyServices.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupMsg.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

namespace daily {

engine::DateTime today() {
    return engine::platform().clock().localNow().date();
}

std::string dateText(engine::DateTime date, std::string_view skeleton) {
    return Ext::dateText(date, skeleton);
}

void postTime(const engine::Lifetime& owner, const std::string& table, const std::string& language,
              engine::DateTime day, std::int64_t millis, std::function<void(std::optional<DBParse::Standing>)> done) {
    // A missing standing is logged and still handed on, so `done` runs on failure too and must not
    // be an empty function.
    const auto answered = [done = std::move(done)](std::optional<DBParse::Standing> standing) {
        if (!standing) Util::warn("set score error");
        done(standing);
    };
    const FatUser& me = *MonoBehave::main().me;
    MonoBehave::main().db->setScore(owner, answered, table, language, me.nameForMultiplayer(), me.avatar().asDBInfo(),
                                    false, millis, me.level(), day);
}

bool requireNetwork() {
    if (Util::hasNet()) return true;
    MonoBehave::hierarchy().scrollingText().noConnection();
    return false;
}

void showUnableToLoad() {
    Hierarchy& registry = MonoBehave::hierarchy();
    Popup& dialogs = *registry.popup;
    const std::string message = Ext::tr("NOS#Unable To Load Leaderboard");
    // A popup that is already hiding does not count as shown. The first of several failures opens
    // the message dialog, and those that follow find it open and return.
    const bool shown = dialogs.active() && !dialogs.hiding();
    if (shown && dialogs.currentPopup == &dialogs.popupMsg()) return;
    // A dialog would take the place of a round's result, and leave the player on the finished board.
    if (shown || registry.board->isFrameTop()) return registry.scrollingText().load(message);
    dialogs.popupMsg().load(message);
}

void showClaimFailed() {
    Util::log("setClaim error");
    MonoBehave::hierarchy().popup->popupMsg().load(Ext::tr("CLAIM#Failed"));
}

}  // namespace daily
