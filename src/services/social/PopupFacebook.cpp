#include "services/social/PopupFacebook.h"

#include "core/Hierarchy.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "puzzle/I18nComp.h"

namespace {

/// Continue keeps its place before a choice is made, so that the dialog does not jump.
constexpr float kUnusableAlpha = 0.5f;

}  // namespace

void PopupFacebook::Profile::load(const FatUser& user) {
    // Phones and tablets keep statistics apart, and the account holds what it was played on both.
    Stats2 stats = user.stats2;  // Looking a node up creates it.
    std::uint32_t arcade = 0;
    std::uint32_t challenge = 0;
    std::uint32_t words = 0;
    for (const bool tablet : {false, true}) {
        Stats2::ByLanguage& language = stats.byLanguage(Ext::languageCode(), tablet);
        arcade += language.find(PuzzleMode::arcade).numPlayed;
        challenge += language.find(PuzzleMode::challange).numPlayed;
        words += language.numWordsFound;
    }
    // The caption under each figure counts it.
    const auto show = [](Text& value, std::int64_t count) {
        value.setText(Ext::grouped(count));
        I18nComp2::count(value.node().parent()->find<Text>("caption"), count);
    };
    show(txtArcade, arcade);
    show(txtChallange, challenge);
    show(txtCoins, user.numCoins());
    show(txtWords, words);
    mark(false);
}

void PopupFacebook::onCreate() {
    Ext::onClickAdd(local.btnSelect, [this] { choose(false); });
    Ext::onClickAdd(other.btnSelect, [this] { choose(true); });
    Ext::onClickAdd(btnContinue, [this] { confirm(); });
}

void PopupFacebook::load(const FatUser& device, const FatUser& online, std::function<void(bool)> fn) {
    answer_ = std::move(fn);
    local.load(device);
    other.load(online);
    allowContinue(false);
    showAnimated();
    hierarchy().busyIndicator().hideChecked();
}

void PopupFacebook::choose(bool online) {
    selectOther = online;
    local.mark(!online);
    other.mark(online);
    allowContinue(true);
}

void PopupFacebook::allowContinue(bool allowed) {
    btnContinue.setInteractable(allowed);
    btnContinue.node().setAlpha(allowed ? 1 : kUnusableAlpha);
}

void PopupFacebook::confirm() {
    Util::debug("selected other: {0}", selectOther);
    hideAnimated();
    if (const auto answer = std::exchange(answer_, {})) answer(selectOther);
}
