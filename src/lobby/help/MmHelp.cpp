/*
 * Switches one frame between a list of topics and a single page of text. back shows the list,
 * butts opens a page and fills its two texts from a topic key, and howTo calls butts and then adds
 * the picture of a puzzle mode. onCreate connects the buttons and paints each mode button from the
 * theme that logic holds for that mode. Because back also runs on each push, the frame opens on
 * the list.
 */
#include "lobby/help/MmHelp.h"

#include <array>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/Logic.h"

namespace {

struct ModeTopic {
    const char* button;
    PuzzleMode mode;
};

// onCreate looks each name up in the template and expects an image called disc and one called
// picture beneath the button. A mode added here also needs an option with a theme, and a picture
// template that ends in the mode's name.
constexpr std::array<ModeTopic, 12> kModeTopics{{{"btnClassic", PuzzleMode::classic},
                                                 {"btnStory", PuzzleMode::story},
                                                 {"btnMarathon", PuzzleMode::marathon},
                                                 {"btnBlitz", PuzzleMode::blitz},
                                                 {"btnFreeDraw", PuzzleMode::freeDraw},
                                                 {"btnMultiplayer", PuzzleMode::multiplayer},
                                                 {"btnChallange", PuzzleMode::challange},
                                                 {"btnArcade", PuzzleMode::arcade},
                                                 {"btnAdventure", PuzzleMode::adventure},
                                                 {"btnMosaic", PuzzleMode::mosaic},
                                                 {"btnZen", PuzzleMode::zen},
                                                 {"btnReveal", PuzzleMode::reveal}}};

// Expects logic to know the mode, since the result of the lookup is dereferenced at once.
const PuzzleOption& optionOf(PuzzleMode mode) {
    return *MonoBehave::hierarchy().logic->puzzleSpecByMode(mode);
}

}  // namespace

void MmHelp::onCreate() {
    Ext::onClickAdd(find<Button>("btnClose"), [this] { hideBack(); });
    Ext::onClickAdd(btnBack, [this] { back(); });
    for (const ModeTopic& topic : kModeTopics) {
        auto& button = find<Button>(topic.button);
        Ext::onClickAdd(button, [this, mode = topic.mode] { howTo(mode); });
        const PuzzleTheme& theme = *optionOf(topic.mode).theme;
        button.find<Image>("disc").setColor(theme.color);
        button.find<Image>("picture").setPicture(theme.spriteIcon);
    }
    Ext::onClickAdd(find<Button>("btnTips"), [this] { butts("tips"); });
    Ext::onClickAdd(find<Button>("btnTerms"), [this] { butts("terms"); });
    Ext::onClickAdd(find<Button>("btnContact"), [] { Conf::contactUs(main().me->id()); });
    find<Image>("imgHeaderBG").setColor(hierarchy().colors->colorGradientLower);
}

void MmHelp::onUpdate() {
    if (!hideByBackKey || !hasBackKey()) return;
    // Goes back one step at a time: from a topic page to the list, and from the list out of the
    // frame.
    Util::injectBackButton([this] { scroll.activeSelf() ? hideBack() : back(); });
}

void MmHelp::back() {
    scroll.setActive(true);
    btnBack.setActive(false);
    layHowTo.setActive(false);
}

void MmHelp::hideBack() {
    // The return to the list follows the pop, so closing from a topic page does not leave that
    // page set up.
    asFramePop();
    back();
}

void MmHelp::howTo(PuzzleMode mode) {
    const PuzzleOption& option = optionOf(mode);
    // Has to come first: it hides the picture, which is shown again only once the new one has been
    // built.
    butts(option.key);
    Ext::withGradientVertical(imgHowTo, option.theme->colorGradientLower, option.theme->colorGradientUpper);
    // The picture of the topic opened before is still a child here, and the two would pile up.
    Ext::destroyChildren(imgHowTo.node());
    imgHowTo.node().instantiate("lobby/MmHelp#" + std::string(nameOf(mode)));
    imgHowTo.setActive(true);
}

void MmHelp::butts(const std::string& key) {
    scroll.setActive(false);
    layHowTo.setActive(true);
    btnBack.setActive(true);
    imgHowTo.setActive(false);
    // The key tips, for instance, reads HELP#Detail-tips-subject for the heading and
    // HELP#Detail-tips-contents for the body.
    txtHowToUpper.setText(Ext::tr("HELP#Detail-" + key + "-subject"));
    txtHowToLower.setText(Ext::tr("HELP#Detail-" + key + "-contents"));
    // The scroll view is shared by the topics, so a new one would otherwise open where the last
    // one was left.
    scrollHowTo.setOffset(0);
}
