/*
 * Computes a cell for each child and places the children row by row from the top left corner. The
 * layout type decides the number of columns, from which the rows follow. Cell sizes come from the
 * room left after padding and gaps, divided by shares or equally. The size query uses the same
 * calculation as the placement, so the two agree for the same node size.
 */
#include "core/layout/FlexLo.h"

#include <algorithm>
#include <numeric>

#include "core/Hierarchy.h"
#include "puzzle/PuzzleOption.h"

namespace {

float shareOf(const std::vector<float>& shares, std::size_t index, int parts) {
    const float sum = std::accumulate(shares.begin(), shares.end(), 0.f);
    // Shares need not add up to 1: {1, 3} gives 0.25 and 0.75. A missing share or a sum of zero
    // falls back to an equal part.
    return index < shares.size() && sum > 0 ? shares[index] / sum : 1 / static_cast<float>(std::max(parts, 1));
}

bool playingReveal() {
    const Hierarchy* registry = Hierarchy::Instance();
    const PuzzleOption* option = registry ? registry->activeCategory() : nullptr;
    return option && option->mode == PuzzleMode::reveal;
}

}  // namespace

void FlexLo::count(int children, int& rows, int& cols) const {
    switch (layoutType) {
        case LayoutType::flexGrid: cols = flexPortraitColumns; break;
        case LayoutType::grid: cols = gridColumns; break;
        case LayoutType::flexStack:
        case LayoutType::vertical: cols = 1; break;
        case LayoutType::horizontal: cols = children; break;
    }
    // A horizontal group without children would have zero columns, and both the division below and
    // the remainder in arrange need at least one.
    cols = std::max(cols, 1);
    // Rounds up, so that 7 children in 3 columns take 3 rows.
    rows = (children + cols - 1) / cols;
}

Vec2 FlexLo::calcSizeWithPercentage(int index) const {
    int rows = 0;
    int cols = 0;
    calcCount(rows, cols);
    return cellSize(static_cast<std::size_t>(index), rows, cols, node().size());
}

Vec2 FlexLo::cellSize(std::size_t index, int rows, int cols, Vec2 size) const {
    // Gaps lie between cells, so 3 columns have 2.
    const Vec2 gaps{static_cast<float>(cols - 1), static_cast<float>(rows - 1)};
    const Vec2 room = size - Vec2{padding().horizontal(), padding().vertical()} - gaps * spacing();
    if (layoutType == LayoutType::horizontal) return {room.x * shareOf(percentageStack, index, cols), room.y};
    if (layoutType == LayoutType::vertical || layoutType == LayoutType::flexStack) {
        return {room.x, room.y * shareOf(percentageStack, index, rows)};
    }
    const Vec2 cell = room * Vec2{shareOf(percentageColumns, index, cols), shareOf(percentageRows, index, rows)};
    const bool hasShares = !percentageRows.empty() || !percentageColumns.empty() || !percentageStack.empty();
    if (contentAspectRatio <= 0 || hasShares) return cell;
    // Takes the largest cell of that ratio that fits. At ratio 2, a cell of 100 by 80 becomes 100
    // by 50.
    const float height = std::min(cell.y, cell.x / contentAspectRatio);
    return {height * contentAspectRatio, height};
}

void FlexLo::arrange(Vec2 size) {
    const std::vector<Node*> children = items();
    int rows = 0;
    int cols = 0;
    count(static_cast<int>(children.size()), rows, cols);
    Vec2 at{padding().left, padding().top};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 cell = cellSize(i, rows, cols, size);
        place(*children[i], at, cell);
        at.x += cell.x + spacing().x;
        // The last column ends the row, and the next one starts below the height of that last
        // cell.
        if ((i + 1) % static_cast<std::size_t>(cols) == 0) at = {padding().left, at.y + cell.y + spacing().y};
    }
    // The reveal mode's cells cover a picture, which must not show between them.
    if (spacing() != Vec2{} && playingReveal()) setSpacing({});
}
