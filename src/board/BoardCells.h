// The view of the grid: its layers, the bubble with the word under the finger, found words flying up, and the hint
// button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MonoBehave.h"
#include "core/values/Ivec2.h"

class BoardCells : public MonoBehave {
public:
    /// `screen` holds the hint bars, which lie outside this view.
    explicit BoardCells(Node& screen);

    // The layers: letters, grid lines, and the three pools of capsules.
    Node& trCells = find("trCells");
    Node& trGrid = find("trGrid");
    Node& trLines = find("trLines");
    Node& trLinesForHint = find("trLinesForHint");
    Node& trLinesForHint2 = find("trLinesForHint2");
    /// Its pivot is the fingertip.
    Node& trTutorialFinger = find("trTutorialFinger");
    Image& imgBoardCellsBackground = find<Image>("imgBoardCellsBackground");

    /// Sizes the layers for a grid of square cells. A reveal round has its lines above the letters and no card.
    void init(Ivec2 dims, Vec2 sizeWithMargin, bool reveal);
    /// Gives the grid of this round other room; its columns and rows stay.
    void resize(Vec2 sizeWithMargin);
    /// The side of a cell of this round's grid in `sizeWithMargin`.
    float cellIn(Vec2 sizeWithMargin) const;
    Ivec2 dims() const { return dims_; }
    Vec2 margins() const { return margin; }
    void setBackgroundColor(Color color) { imgBoardCellsBackground.setColor(color); }
    void animatedWordColors(Color bg, Color fg);

    /// Shows or hides the hint button. `fn` runs when the player can afford `cost`, and takes the coins.
    void setHint(bool enabled, int cost, std::function<void()> fn);
    void UpdateHintCost(int cost);
    /// Buys a hint; one that the player cannot afford shakes the button and says so on it instead.
    void useHint();
    /// The found/total counter beside the hint button.
    void setWordCount(int found, int total);

    /// Shows the letters under the finger; none hides the bubble.
    void wordTrain(const std::string& str);
    /// The bubble swells for a word and shakes for anything else, then hides.
    void wordTrainEnd(bool pass, const std::string& str = {});
    /// A found word rises from `trReference`.
    void wordScroll(const std::string& str, Color color, const Node& trReference);

protected:
    void onUpdate() override { showAffordable(); }
    void onDisable() override { clearEffects(); }

private:
    void clearEffects();
    bool affordable() const;
    /// A hint that costs more than the player has looks faded.
    void showAffordable();
    void labelHint(const char* key);
    Routine sayTooFewCoins();
    void restBubble();
    static Routine flyUp(Node* label, Vec2 from);

    Node& trConLowerHelp;
    Node& trConLowerHelpEvent;
    Text& txtWordCount = trConLowerHelp.find<Text>("txtWordCount");
    Node& trBoard = find("trBoard");
    Image& lineAnimatedWordBG = find<Image>("lineAnimatedWordBG");
    Text& txtAnimatedWordReloaded = find<Text>("txtAnimatedWordReloaded");
    std::vector<Node*> txtInnerWordFound;
    Vec2 margin{node().dataNumber("margin-x"), node().dataNumber("margin-y")};
    Vec2 posAnimatedWordBG = lineAnimatedWordBG.node().position();
    std::function<void()> hintFn;
    /// -1 while there is no hint to buy.
    int hintCost = -1;
    bool reveal_ = false;
    Ivec2 dims_{1, 1};
    RoutineHandle bubblePulse_;
    RoutineHandle hintPulse_;
    RoutineHandle tooFewCoins_;
};
