// A layout group that divides the room it is given among its children, equally or by shares.
#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

/// After changing a field, call `node().markLayoutDirty()`.
class FlexLo : public engine::LayoutGroup {
public:
    enum class LayoutType { flexGrid, grid, flexStack, vertical, horizontal };

    explicit FlexLo(LayoutType type = LayoutType::flexGrid) : layoutType(type) {}

    LayoutType layoutType;
    int flexPortraitColumns = 1;
    int gridColumns = 1;
    /// The width / height that a grid's cells are fitted to; 0 turns the fit off, and so do shares.
    float contentAspectRatio = 1;
    // Shares, one for each child. Empty means equal ones.
    std::vector<float> percentageRows;
    std::vector<float> percentageColumns;
    std::vector<float> percentageStack;

    void calcCount(int& rows, int& cols) const { count(static_cast<int>(items().size()), rows, cols); }
    engine::Vec2 calcSizeWithPercentage(int index) const;

    void arrange(engine::Vec2 size) override;

private:
    void count(int children, int& rows, int& cols) const;
    engine::Vec2 cellSize(std::size_t index, int rows, int cols, engine::Vec2 size) const;
};
