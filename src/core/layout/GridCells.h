// Behaviours that size the cells of the grid on their node from the room it has. Only whole rows are counted.
#pragma once

#include "core/MonoBehave.h"

/// Once, at its start, inside the grid's padding and gaps.
class GridChildExpand : public MonoBehave {
public:
    explicit GridChildExpand(int columns) : portraitColumns(columns) {}

    void setLayout();

private:
    void onStart() override { setLayout(); }

    const int portraitColumns;
};

/// Whenever its size changes, for a grid without padding or gaps. On a landscape screen rows and columns swap.
class GridRotate : public MonoBehave {
public:
    explicit GridRotate(int columns) : portraitColumns(columns) {}

    void setPortrait(bool portrait);

private:
    void onResize() override;

    const int portraitColumns;
};
