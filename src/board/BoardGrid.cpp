// The letter cells: where they lie, how large their letters are, and how they answer the finger.
#include <array>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "core/settings/Prefs.h"
#include "core/util/Util.h"

namespace {

constexpr float lineRadiusRatioToCell = 0.39f;
constexpr float kGridLineWidth = 2;

/// The letter's share of its cell, by `BoardFontSize`; dense grids get more. Where the largest would be more than the
/// widest letter allows, all three shrink alike, so that each step stays as much larger than the one before.
constexpr std::array kLetterShare{0.4f, 0.5f, 0.6f};
constexpr float kLetterGrowthPerColumn = 0.07f;
constexpr float kLargestLetterShare = 0.8f;

constexpr float kPopDelay = 0.1f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopGrowth = 0.3f;
constexpr float kRippleSeconds = 0.6f;

engine::Tween popLetter(Node& letter, float delay) {
    const auto swell = [&letter](float k) {
        // Rises to at most 1.3 and returns. The end is set to exactly 1 because highlight compares
        // the scale with 1 to tell whether a pop is under way.
        letter.setScale(k < 1 ? 1 + kPopGrowth * std::sin(engine::kPi * Util::smooth(k)) : 1);
    };
    return engine::tween::run(letter, kPopSeconds, swell).ease(engine::Curve::linear).delay(delay);
}

const char* cellTemplate(PuzzleMode mode) {
    if (mode == PuzzleMode::mosaic) return "board/Cells#CharMosaic";
    return mode == PuzzleMode::reveal ? "board/Cells#CharReveal" : "board/Cells#Char";
}

}  // namespace

// Gives the middle of a cell, counting rows from the bottom. With the board's corner at (100, 200)
// and cells of 80, index (2, 0) lies at (300, 240).
Vec2 Board::cellIndexToScreenPoint(Ivec2 index) const {
    return ssBoard.min + (index.toVec2() + Util::half2f) * ssCell;
}

std::vector<Vec2> Board::screenPoints(const std::vector<Ivec2>& indices) const {
    std::vector<Vec2> points;
    points.reserve(indices.size());
    for (const Ivec2 index : indices) points.push_back(cellIndexToScreenPoint(index));
    return points;
}

// A point off the board gives the nearest edge cell, so the result is a valid index for getCell
// but does not tell that the point was outside.
Ivec2 Board::screenPointToCellIndex(Vec2 point) const {
    const Vec2 inside = point - ssBoard.min;
    return Ivec2::Clamp(Ivec2(Vec2{inside.x / ssCell.x, inside.y / ssCell.y}), Ivec2::zero, cellDims - 1);
}

Board::Cell& Board::getCell(Ivec2 index) {
    // Row by row, with x running fastest. An x past the end of its row would land in the next row
    // without tripping at(), so x must be below cellDims.x.
    return cells.at(static_cast<std::size_t>(index.y * cellDims.x + index.x));
}

void Board::populateCells() {
    Node& layer = bs.cells.trCells;
    cellDims = cache_->dims;
    // Measured from the layer as it stands, so BoardCells has to be sized before this runs.
    // Points, letters and line widths all derive from these two values.
    ssBoard = Util::R2S(layer);
    ssCell = {ssBoard.xsize() / static_cast<float>(cellDims.x), ssBoard.ysize() / static_cast<float>(cellDims.y)};
    for (LineAccum* pool : {&lineAccum, &lineAccumForhint, &lineAccumFreeDraw}) {
        pool->setGeometry(ssBoard, ssCell.y * lineRadiusRatioToCell);
    }
    makeGridLines(cellDims.y, cellDims.x);

    layer.destroyChildren();
    cells.resize(cache_->cells.size());
    // The highest y is the top row, so the children are created in reading order.
    for (int y = cellDims.y - 1; y >= 0; --y) {
        for (int x = 0; x < cellDims.x; ++x) {
            Node& holder = layer.instantiate(cellTemplate(mode()));
            holder.setAnchors({}, {});
            // Both anchors are at the layer's corner, hence the position is taken relative to the
            // corner of the board.
            holder.setPosition(cellIndexToScreenPoint({x, y}) - ssBoard.min);
            holder.setSizeDelta(ssCell);

            Cell& cell = getCell({x, y});
            cell.ch = cache_->at({x, y});
            cell.txt = holder.getInChildren<Text>();
            cell.tile = holder.getInChildren<Image>();
            cell.txt->setText(cell.ch);
        }
    }
    // Comes last because it writes to the text of every cell.
    syncFontSize();
}

void Board::makeGridLines(int rows, int cols) {
    Node& layer = bs.cells.trGrid;
    layer.destroyChildren();
    layer.setActive(Prefs::gridMode());
    const auto addLine = [&layer](Vec2 from, Vec2 to, Vec2 thickness) {
        Node& line = layer.instantiate("board/Cells#GridLine");
        line.setAnchors(from, to);
        line.setSizeDelta(thickness);
    };
    // Starts at 1, as only the lines between cells are drawn: four rows give lines at 0.25, 0.5
    // and 0.75. Being anchored by fractions, they follow the layer when it changes size.
    for (int i = 1; i < rows; ++i) {
        const float y = static_cast<float>(i) / static_cast<float>(rows);
        addLine({0, y}, {1, y}, {0, kGridLineWidth});
    }
    for (int i = 1; i < cols; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(cols);
        addLine({x, 0}, {x, 1}, {kGridLineWidth, 0});
    }
}

void Board::syncFontSize() {
    const auto setting = static_cast<std::size_t>(Prefs::boardFontSize());
    const float growth = static_cast<float>(cellDims.x) * kLetterGrowthPerColumn + 1;
    // The limit begins to bite at 5 columns, where the largest share would be 0.6 * 1.35 = 0.81.
    // With 10 columns growth is 1.7 and fit about 0.78, so setting 1 gets two thirds of the cell:
    // 33 for a cell of 50.
    const float fit = std::min(1.f, kLargestLetterShare / (kLetterShare.back() * growth));
    const float size = std::floor(kLetterShare.at(setting) * growth * fit * std::min(ssCell.x, ssCell.y));
    const std::string& font = hierarchy().colors->selectedFont().font;
    for (Cell& cell : cells) {
        cell.txt->setFont(font);
        cell.txt->setFontSize(size);
    }
}

void Board::highlight(Ivec2 index, Cell::State cmd) {
    Cell& cell = getCell(index);
    if (cmd == Cell::None) {
        // Clears Mark and Test together but keeps Found. The pop is then cancelled only while the
        // letter is still at scale 1, which is the case during its delay.
        cell.state &= ~static_cast<std::uint32_t>(Cell::Animation);
        // A pop that has begun plays to its end.
        if (cell.txt->node().scale().x == 1) cell.pop.kill();
        return;
    }
    cell.state |= cmd;
    // animateCell sets both bits, so a second Test on the same cell finds Mark and does not pop
    // again. A cell that was given Mark beforehand does not pop either.
    if (cmd == Cell::Test && (cell.state & Cell::Mark) == 0) animateCell(cell);
}

void Board::animateCell(Cell& cell) {
    cell.state |= Cell::Animation;
    // A cell left and touched again in mid-pop keeps the pop it has.
    if (!cell.pop.running()) cell.pop = popLetter(cell.txt->node(), kPopDelay);
}

// A wave from the top left corner to the bottom right one.
void Board::rippleLetters() {
    const auto diagonals = static_cast<float>(cellDims.x + cellDims.y);
    for (int y = 0; y < cellDims.y; ++y) {
        for (int x = 0; x < cellDims.x; ++x) {
            // Counts diagonals from the top left, where y is highest. In a grid of 4 by 6 the last
            // letter is on diagonal 8 and starts after 0.6 * 8 / 10 = 0.48 seconds.
            const auto diagonal = static_cast<float>(x + cellDims.y - 1 - y);
            popLetter(getCell({x, y}).txt->node(), kRippleSeconds * diagonal / diagonals);
        }
    }
}
