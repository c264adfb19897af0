/*
 * Derives the row count from the number of children and a fixed column count, then divides the
 * node's size into equal cells. The result goes to the grid as a column count and a cell size.
 */
#include "core/layout/GridCells.h"

#include "core/util/Util.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"

namespace {

int wholeRows(const Node& grid, int columns) {
    // The division drops a partial row, so 7 children in 3 columns count as 2 rows. At least one
    // row is kept, as the count is a divisor later.
    return std::max(1, grid.childCount() / columns);
}

Vec2 divide(Vec2 room, int columns, int rows) {
    return {room.x / static_cast<float>(columns), room.y / static_cast<float>(rows)};
}

}  // namespace

void GridChildExpand::setLayout() {
    auto& grid = node().require<engine::GridLayout>();
    const int rows = wholeRows(node(), portraitColumns);
    const Vec2 inner = node().size() - Vec2{grid.padding().horizontal(), grid.padding().vertical()};
    // Three cells have two gaps, so one gap is added before dividing and taken off each cell. For
    // 320 units with gaps of 10, 330 / 3 - 10 gives 100, and 3 * 100 + 2 * 10 fills the 320.
    const Vec2 cell = divide(inner + grid.spacing(), portraitColumns, rows) - grid.spacing();
    grid.setColumns(portraitColumns);
    grid.setCellSize(cell);
    Util::debug("grid expand {0} {1} / {2} {3}", rows, portraitColumns, cell.x, cell.y);
}

void GridRotate::onResize() {
    const Vec2 screen = engine::scene().screenSize();
    // A square screen counts as landscape.
    setPortrait(screen.x < screen.y);
}

void GridRotate::setPortrait(bool portrait) {
    int columns = portraitColumns;
    int rows = wholeRows(node(), columns);
    // Twelve children in 3 portrait columns make 4 rows, which become 4 columns and 3 rows in
    // landscape.
    if (!portrait) std::swap(columns, rows);
    const Vec2 cell = divide(node().size(), columns, rows);
    auto& grid = node().require<engine::GridLayout>();
    grid.setColumns(columns);
    grid.setCellSize(cell);
    Util::debug("{0} rows {1} columns {2}", portrait ? "vert" : "hori", rows, columns);
    Util::debug("cell w {0} h {1}", cell.x, cell.y);
    Util::debug("rect w {0} h {1}", node().size().x, node().size().y);
}
