/*
 * Fills three parts of the statistics screen: a tab, a counter and a row of bars. The bars get
 * their layout from ChartShares, whose index picks the node named after a difficulty.
 */
#include "daily/stats/StatItems.h"

#include "core/util/Ext.h"
#include "daily/stats/ChartShares.h"

void StatTabItem::setState(bool on) {
    capsule_.line.color(on ? colorCurBG_ : Color::clear());
    txt.setColor(on ? colorOn : colorOff);
    btn.setInteractable(!on);
    realign();
}

void StatTabItem::realign() {
    capsule_.align(Ext::tr(key));
}

void StatGridItem::load(const Counter& counter) {
    img.setPicture(counter.picture);
    txtLabel.setText(counter.count ? Ext::tr(counter.captionKey, *counter.count) : Ext::tr(counter.captionKey));
    txtAttribute.setText(counter.value);
}

void StatBestTimeItem::load(const std::string& cat, Stats2::BySubCat& dat) {
    txtCat.setText(cat);
    std::vector<std::uint32_t> counts;
    for (const Difficulty difficulty : kDifficulties) counts.push_back(dat.find(difficulty).numPlayed);

    const float height = trBars.size().y;
    for (const ChartShare& part : ChartShares::bars(counts)) {
        Node& bar = trBars.find(nameOf(kDifficulties[part.index]));
        // The bars belong to the template and are used again, so a bar hidden by one load has to
        // be switched on by a later one.
        bar.setActive(part.share > 0);
        // Each bar reaches over the start of the next, which lies under it.
        bar.setSiblingIndex(0);
        bar.setAnchors({part.start, 0}, {part.start + part.share, 1});
        bar.setOffsets({0, 0}, {2 * height, 0});
        auto& txtCount = bar.find<Text>("txtCount");
        txtCount.setText(Ext::grouped(counts[part.index]));
        // The bar before covers the start of this one, so the count moves right by one bar height.
        // A bar that starts at 0 has nothing over it.
        Ext::setAnchoredPositionX(txtCount.node(), part.start > 0 ? height : 0);
    }
}
