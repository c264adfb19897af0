// The bar above the board: the menu button, the clock with its time bar, the word count, the coins and the font size.
#pragma once

#include "core/MonoBehave.h"

class Board;

class BoardHeader : public MonoBehave {
public:
    BoardHeader();

    Text& txtCoins = find<Text>("txtCoins");
    Text& txtTimer = find<Text>("txtTimer");
    Text& txtProgress = find<Text>("txtProgress");
    /// The clock as a whole, and the picture in it.
    Image& imgTimer = find<Image>("imgTimer");
    Image& imgClock = find<Image>("imgClock");
    /// The coin counter as a whole.
    Image& imgCoins = find<Image>("imgCoins");
    Button& btnMenu = find<Button>("btnMenu");
    Button& btnFontSize = find<Button>("btnFontSize");

    bool progressVisibility() const { return txtProgress.activeSelf(); }
    void progressVisibility(bool yes) { txtProgress.setActive(yes); }
    bool timerVisibility() const { return imgTimer.activeSelf(); }
    void timerVisibility(bool yes);
    bool coinVisibility() const { return imgCoins.activeSelf(); }
    void coinVisibility(bool yes);

    void setBoardWordProgress(int found, int total);
    void syncCoins();
    /// Shows the time bar, empty, or hides it.
    void setProgressMode(bool yes);
    /// `isStopwatch` is true when the clock counts down from `millisMax`.
    void animateTimer(int millisTotal, int millisMax, bool isStopwatch);
    /// The seconds that a find adds count up in the header for this long.
    static constexpr float kBonusPopSeconds = 1.2f;
    void animateBonusSeconds(Board& board, int millis, float dur);
    /// `plate` and `ink` are those of the round buttons.
    void setColors(Color plate, Color ink, Color progress, Color timeBar);

protected:
    void onCreate() override;
    void onDisable() override;

private:
    void setTimer(int millis);
    void setBonus(int millis);
    void showBonus(bool yes);
    static void fontSize();

    Text& txtBonus = find<Text>("txtBonus");
    Node& imgBonus = find("imgBonus");
    Node& trTimerTrack = find("trTimerTrack");
    Image& trTimerProgress = find<Image>("trTimerProgress");
    /// The whole seconds on show.
    int lastSeconds = -1;
    RoutineHandle bonus_;
};
