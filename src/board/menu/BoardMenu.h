// The pause menu: it slides over the board with the display switches, and restarts or leaves the round.
#pragma once

#include <functional>

#include "core/MonoBehave.h"

class Board;
class CustomToggle2;

class BoardMenu : public MonoBehave {
public:
    explicit BoardMenu(Board& board);

    void load();
    /// Closes the menu and goes on with the round.
    void hide();
    /// For a round that ends or starts behind the menu.
    void closeAtOnce();
    /// Follows the board's scheme.
    void setColors(Color ground, Color card, Color ink);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void show(bool yes, std::function<void()> endFn = {});
    void slideTo(float shown);
    void loadTitle();
    void initSwitches();
    float maxWidth() const;

    void tryAgain();
    void mainMenu();
    void confirm(const std::string& question, void (BoardMenu::*action)());
    void doTryAgain();
    void restart();
    void doMainMenu();
    void abandonRound();

    Board& board_;
    Node& layForegorund = find("layForegorund");
    Image& imgBackground = find<Image>("imgBackground");
    Button& btnTryAgain = find<Button>("btnTryAgain");
    CustomToggle2& optTimer;
    CustomToggle2& optNightMode;
    CustomToggle2& optGridMode;
    const Color colorBG = imgBackground.color();
    RoutineHandle slide_;
    /// How far the panel is in, from 0 to 1.
    float shown_ = 0;
    bool closing_ = false;
};
