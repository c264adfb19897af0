/*
 * Sets up two pieces of the reveal mode's look whenever their nodes are enabled. Neither class
 * keeps state, so a change of language or of rounds played shows at the next enabling.
 */
#include "board/screen/RevealPictures.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"

namespace {

constexpr std::uint32_t kPictureCount = 12;

}  // namespace

void RevealModeBackground::onEnable() {
    const std::uint32_t played = main().me->stats2.byCurrentLanguage().find(PuzzleMode::reveal).numPlayed;
    // File numbers start at 01: no rounds played gives 01, while 11 or 40 both give 12.
    node().require<Image>().setPicture(Util::format("reveal/{0:D2}", std::min(played, kPictureCount - 1) + 1));
}

void EventNameImageAdjuster::onEnable() {
    // Tilted this way and that, as letters tossed on a table.
    constexpr float kTilt = 6;
    constexpr std::size_t kLongest = 12;
    const std::u32string name =
        engine::utf8::decode(engine::unicode::toUpper(Ext::tr("NOS#reveal-capital"), Ext::languageCode()));
    const std::vector<Color>& colors = hierarchy().colors->lineColors;
    Ext::destroyChildren(node());
    std::size_t index = 0;
    for (const char32_t letter : name) {
        // `index` counts tiles, not letters, so a space uses up neither a colour nor a tilt.
        if (letter == U' ' || index == kLongest) continue;
        Node& tile = node().instantiate(kTile);
        tile.require<Image>().setColor(colors.empty() ? Color::white() : colors[index % colors.size()]);
        tile.setRotation(index % 2 == 0 ? -kTilt : kTilt);
        tile.find<Text>("letter").setText(engine::utf8::encode(std::u32string(1, letter)));
        ++index;
    }
}
