/*
 * Fills tiles and cards from a category's data and wires up their presses. A word tile sends its
 * press through `click`, which reports it and then runs the caller's action; the timed tile builds
 * on the same load and adds a time or a play mark. A story card runs the caller's action directly,
 * and the number of finished stories decides its progress bar and whether it can be pressed.
 */
#include "lobby/categories/CategoryTiles.h"

#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "lobby/rules/CategoryList.h"
#include "services/Analytics.h"

void MosaicSubCatGridItem::load(const std::string& icon, const std::string& name, std::function<void()> action,
                                std::string poName) {
    fn = std::move(action);
    poNameAn = std::move(poName);
    iconName = CategoryList::shortName(name);
    txtName.setText(iconName);
    // Without an icon the tile keeps the picture it came with.
    if (!icon.empty()) img.setPicture(icon);
    Ext::onClickAdd(
        node().require<Button>(), [this] { click(); }, true, true);
}

void MosaicSubCatGridItem::click() {
    Analytics::evSubcatChoice(poNameAn, iconName);
    fn();
}

void SubCatGridItem::load(const std::string& icon, const std::string& name, int millis, std::function<void()> action,
                          Color themeColor, std::string poName) {
    MosaicSubCatGridItem::load(icon, name, std::move(action), std::move(poName));
    const bool hasTime = millis != CategoryList::kNoTime;
    imgPlaycon.setColor(themeColor);
    imgPlaycon.setActive(!hasTime);
    layScore.setActive(hasTime);
    if (hasTime) txtScore.setText(Util::fmtDurShort(millis));
}

void StoryCatItem::load(const StoryCategory& subCat, const Stats2::BySubCat& bySubCat, std::function<void()> fn) {
    img.setPicture(subCat.icon());
    imgBanner.setPicture(subCat.landscapeUpper());
    txtName.setText(subCat.nameCapital);
    Ext::onClickAdd(btn, std::move(fn), true, true);
    reloadData(subCat, bySubCat);
}

void StoryCatItem::reloadData(const StoryCategory& subCat, const Stats2::BySubCat& bySubCat) {
    const std::size_t total = subCat.stories.size();
    // Finishes beyond the number of stories are capped: 12 for 10 stories shows 10/10.
    const std::size_t count = std::min<std::size_t>(CategoryList::storiesFinished(bySubCat), total);
    const bool complete = count == total;

    btn.setInteractable(!complete);
    imgComplete.setActive(complete);
    txtProgressHint.setText(Ext::tr(complete ? "NOS#Congratulations" : "NOS#Stories Finished"));
    txtProgress.setText(Util::format("{0}/{1}", count, total));
    // 3 of 10 fills 0.3. A category without stories counts as complete, which avoids dividing by
    // zero.
    progress.setFillAmount(complete ? 1 : static_cast<float>(count) / static_cast<float>(total));
    if (!complete) return;
    txtProgress.setColor(colorFinished);
    txtProgressHint.setColor(colorFinished);
    progress.setColor(colorFinished);
}
