#include "board/screen/RevealPictures.h"

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Util.h"

namespace {

constexpr std::uint32_t kPictureCount = 12;

}  // namespace

void RevealModeBackground::onEnable() {
    const std::uint32_t played = main().me->stats2.byCurrentLanguage().find(PuzzleMode::reveal).numPlayed;
    node().require<Image>().setPicture(Util::format("reveal/{0:D2}", std::min(played, kPictureCount - 1) + 1));
}

void EventNameImageAdjuster::onEnable() {
    node().require<Image>().setPicture(std::string(node().data(main().me->lang() == "pt" ? "pt" : "en")));
}
