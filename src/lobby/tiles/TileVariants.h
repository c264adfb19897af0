// The mode tiles of the home pages, which act as soon as they are pressed.
#pragma once

#include "lobby/tiles/CategoryItem.h"

class LockedModeFrame;

/// Opens its mode, unless it has a lock that is still shut.
class CategoryItemButtonForABTest : public CategoryItem {
public:
    CategoryItemButtonForABTest();

private:
    void onEnable() override;
    void press();

    LockedModeFrame* _lockedModeFrame = nullptr;
};

/// Starts the next zen level without a dialog.
class ZenModeOnlyCategoryItem : public CategoryItem {
public:
    ZenModeOnlyCategoryItem();

private:
    void onEnable() override;
    void press();

    Text& levelText = find<Text>("levelText");
};

/// Leads to today's daily puzzle.
class DailyButtonForABTest : public CategoryItem {
public:
    DailyButtonForABTest();

private:
    void press();
};
