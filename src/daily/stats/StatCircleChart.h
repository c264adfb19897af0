// The donut of the rounds played in each mode, with its caption and legend. It hides itself when there are none.
#pragma once

#include "core/MonoBehave.h"
#include "puzzle/rules/PuzzleMode.h"

struct ChartShare;

/// One line of the legend.
class StatCircleChartPlayedItem : public MonoBehave {
public:
    void load(PuzzleMode mode);

private:
    Image& img = find<Image>("img");
    Text& txtName = find<Text>("txtName");
    Text& txtCount = find<Text>("txtCount");
};

class StatCircleChart : public MonoBehave {
public:
    /// Draws the chart from the start.
    void reload();

private:
    void addSlice(const ChartShare& slice, Color color);
    static Routine coruCircle(Image& ring, float fill, float durWait, float dur);
    Routine coruText(float durWait, float durShow);

    Node& trConCircle = find("trConCircle");
    Node& trCaption = find("trCaption");
    Text& txtCategory = find<Text>("txtCategory");
    Node& modesPlayed = find("modesPlayed");
};
