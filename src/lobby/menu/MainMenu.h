// The side menu: a drawer over the lobby that shows the player and leads to the profile, quests, settings and help.
#pragma once

#include "core/MonoBehave.h"

class PlayerCard;

/// Not a frame: it stays open under the frames that it opens.
class MainMenu : public MonoBehave {
public:
    MainMenu();

    /// Slides in and refreshes what it shows.
    void load();
    void show() { showOverlap(true); }
    void hide();
    void showOverlap(bool yes);
    /// How far the drawer slides.
    float maxWidth() const;

    /// The picture, then `syncLevel`.
    void syncAvatar();
    void syncLevel();

    void toStats();
    static void toDailyQuest();

private:
    void onCreate() override;
    void onUpdate() override;

    void showQuestsLeft(int count);

    PlayerCard& card_;
    Node& trForegorund = find("trForegorund");
    Image& imgBackground = find<Image>("btnCloseTap");
    Node& imgDailyQuest = find("imgDailyQuest");
    Text& txtDQuestCount = find<Text>("txtDQuestCount");
    Text& txtVersion = find<Text>("txtVersion");
    const Color colorBG = imgBackground.color();
};
