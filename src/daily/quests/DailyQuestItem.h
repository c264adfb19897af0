// One row of the quests screen.
#pragma once

#include "core/MonoBehave.h"

class Progress;
struct DailyQuest;

// Looks up its parts by name when it is constructed, so the names here must match the template's.
class DailyQuestItem : public MonoBehave {
public:
    DailyQuestItem();

    // Public because the screen, not the row, handles the click.
    Button& btnTake = find<Button>("btnTake");
    /// Where the coins fly from.
    Node& btnCoin = find("btnCoin");

    void load(const DailyQuest& quest);
    // Only plays the effects; call it once the claim has been recorded.
    void showClaimed();

private:
    Text& txtDesc = find<Text>("txtDesc");
    Text& txtMode = find<Text>("txtMode");
    Text& txtCoin = find<Text>("txtCoin");
    Text& txtGlobalPoint = find<Text>("txtGlobalPoint");
    Text& btnText = find<Text>("btnText");
    Node& imgDone = find("imgDone");
    Node& imgCoin = find("imgCoin");
    Image& imgCorner = find<Image>("imgCorner");
    Image& imgMode = find<Image>("imgMode");
    Progress& progress;
};
