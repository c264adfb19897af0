/*
 * Fills the pager from its template and ties texts, buttons and swipe hint to the scroll position.
 * The constructor collects each page's texts and adds its dot; hscrollAt then updates the view for
 * each position, starting with 0 in onCreate.
 */
#include "core/onboarding/Intro.h"

#include <cmath>

#include "core/anim/Twe.h"
#include "core/util/Ext.h"

IntroPager::IntroPager(float skipUntil) : skipUntil_(skipUntil) {
    Node& dots = find("layPageDots");
    for (const Node* page : pageScroll.content().children()) {
        pages.push_back({std::string(page->data("upper")), std::string(page->data("lower"))});
        dots.instantiate("core/IntroDot");
    }
}

void IntroPager::onCreate() {
    Pager::onCreate();
    btnLower.setInteractable(false);
    hscrollAt(0);
    Ext::onClickAdd(btnLower, skip);
    Ext::onClickAdd(btnSkip, skip);
}

void IntroPager::hscrollAt(float x) {
    Pager::hscrollAt(x);
    // Exactly at the limit the button stays as it was.
    if (x != skipUntil_) btnSkip.setActive(x < skipUntil_);

    const float at = x / pageAdvNormalized();
    const int nearest = nearestIndex(x);
    const Page& page = pages.at(static_cast<std::size_t>(nearest));
    // Fades to nothing halfway between pages, where the text changes. At 1.2 pages the nearest is
    // 1 and the eased value is 1 - 2 * 0.2 = 0.6.
    const float alpha = Twe::ipow5(engine::clamp01(1 - 2 * std::abs(static_cast<float>(nearest) - at)));
    txtUpper.setText(Ext::tr(page.strUpper));
    txtLower.setText(Ext::tr(page.strLower));
    txtUpper.setAlpha(alpha);
    txtLower.setAlpha(alpha);

    // Stays 1 until the second-last page, then falls to 0 on the last: the start button fades in
    // as the swipe hint fades out.
    const float pagesLeft = engine::clamp01(static_cast<float>(pageCount - 1) - at);
    btnLower.node().setAlpha(Twe::ipow5(1 - pagesLeft));
    // While it is out of sight, swipes that start on it belong to the pages.
    btnLower.node().setGhost(nearest != pageCount - 1);
    trSwipeHint.setAlpha(Twe::ipow5(pagesLeft));
}
