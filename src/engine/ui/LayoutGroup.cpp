/*
 * Arranges a node's children in a row, a column or a grid. The preferred sizes tell how much room
 * a layout would like, and `arrange` places the children in the size it really gets. Measuring and
 * arranging share `items` and the same width helper, so a height measured for some width fits the
 * arrangement at that width. Positions are worked out from the top left corner downwards, and
 * `place` turns them into the node's own terms.
 */
#include "engine/ui/LayoutGroup.h"

#include <numeric>

namespace engine {
namespace {

float sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

float gaps(std::size_t count, float spacing) {
    // Three items have two gaps. The test also keeps the unsigned `count - 1` from wrapping round
    // when there are no items.
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

/// Gives flexible children their share of the room that the others leave. When the others alone need more than
/// there is, those without a set size shrink in proportion.
void distribute(const std::vector<Node*>& nodes, std::vector<float>& sizes, float room,
                std::optional<float> LayoutHints::*setSize) {
    // With room for 400, a set size of 100 and two unsized children of flex 1 and 2, the spare 300
    // is split into 100 and 200. With room for 200, a set 100 and unsized 150 and 50, 100 is
    // lacking from a yielding 200, so those two halve to 75 and 25.
    float flexTotal = 0;
    float yielding = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const LayoutHints& hints = nodes[i]->hints();
        flexTotal += hints.flex;
        if (hints.*setSize) continue;
        // A flexible child without a set size starts from nothing, so its content does not affect
        // its share; one with a set size grows from that size.
        if (hints.flex > 0) sizes[i] = 0;
        yielding += sizes[i];
    }
    const float spare = room - sum(sizes);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const LayoutHints& hints = nodes[i]->hints();
        if (spare > 0 && flexTotal > 0) sizes[i] += spare * hints.flex / flexTotal;
        // Stops at 0: when the set sizes alone exceed the room, the others vanish and the row or
        // column still overflows.
        if (spare < 0 && yielding > 0 && !(hints.*setSize)) sizes[i] *= std::max(0.f, 1 + spare / yielding);
    }
}

}  // namespace

void LayoutGroup::setPadding(Padding padding) {
    padding_ = padding;
    node().markLayoutDirty();
}

void LayoutGroup::setSpacing(Vec2 spacing) {
    // `exchange` stores the new value and returns the old one, so setting the same spacing again
    // asks for no new layout.
    if (std::exchange(spacing_, spacing) != spacing) node().markLayoutDirty();
}

void LayoutGroup::setAlign(Vec2 align) {
    if (std::exchange(align_, align) != align) node().markLayoutDirty();
}

std::vector<Node*> LayoutGroup::items() const {
    std::vector<Node*> nodes = node().children();
    // Inactive and floating children take up neither room nor a gap.
    std::erase_if(nodes, [](const Node* child) { return !child->activeSelf() || child->hints().floating; });
    return nodes;
}

// Writes the members directly: the pass that calls this goes on to the child, and need not be asked for again.
void LayoutGroup::place(Node& child, Vec2 topLeft, Vec2 size) {
    // Anchored to the parent's top left corner, with y negative below it. A child of 100 by 40 at
    // (10, 20) with its pivot in the middle gets the position (60, -40).
    child.anchorMin_ = child.anchorMax_ = {0, 1};
    child.sizeDelta_ = size;
    child.position_ = {topLeft.x + size.x * child.pivot_.x, -topLeft.y - size.y * (1 - child.pivot_.y)};
}

float RowLayout::preferredWidth() const {
    const std::vector<Node*> nodes = items();
    float width = padding().horizontal() + gaps(nodes.size(), spacing().x);
    for (const Node* child : nodes) width += child->preferredWidth();
    return width;
}

std::vector<float> RowLayout::widths(const std::vector<Node*>& nodes, float width) const {
    std::vector<float> sizes;
    sizes.reserve(nodes.size());
    for (const Node* child : nodes) sizes.push_back(child->preferredWidth());
    distribute(nodes, sizes, width - padding().horizontal() - gaps(nodes.size(), spacing().x), &LayoutHints::width);
    return sizes;
}

float RowLayout::preferredHeight(float width) const {
    const std::vector<Node*> nodes = items();
    // Widths are shared out first, because each child's height is asked for at the width it will
    // get.
    const std::vector<float> sizes = widths(nodes, width);
    float height = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) height = std::max(height, nodes[i]->preferredHeight(sizes[i]));
    return height + padding().vertical();
}

void RowLayout::arrange(Vec2 size) {
    const std::vector<Node*> nodes = items();
    const std::vector<float> sizes = widths(nodes, size.x);
    const Vec2 inner = size - Vec2{padding().horizontal(), padding().vertical()};
    // Only room left over is aligned: 60 spare at 0.5 starts the row 30 further in. Flexible
    // children that have taken up the spare room leave nothing to align.
    float x = padding().left + (inner.x - sum(sizes) - gaps(nodes.size(), spacing().x)) * align().x;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& child = *nodes[i];
        // A child with neither a set nor a fitted height is stretched to the full inner height.
        const bool ownHeight = child.hints().height || child.hints().fitHeight;
        const float height = ownHeight ? child.preferredHeight(sizes[i]) : inner.y;
        place(child, {x, padding().top + (inner.y - height) * (1 - align().y)}, {sizes[i], height});
        x += sizes[i] + spacing().x;
    }
}

ColumnLayout::ColumnLayout() {
    setAlign({0.5f, 1});
}

float ColumnLayout::preferredWidth() const {
    float width = 0;
    for (const Node* child : items()) width = std::max(width, child->preferredWidth());
    return width + padding().horizontal();
}

float ColumnLayout::widthOf(const Node& child, float width) const {
    const float inner = width - padding().horizontal();
    const LayoutHints& hints = child.hints();
    // A child fills the column unless it has a width of its own or a `maxWidth`, and never exceeds
    // the inner width: of 300, a `maxWidth` of 200 gives 200 and one of 400 gives 300.
    return std::min(inner, hints.width || hints.fitWidth ? child.preferredWidth() : hints.maxWidth.value_or(inner));
}

float ColumnLayout::preferredHeight(float width) const {
    const std::vector<Node*> nodes = items();
    float height = padding().vertical() + gaps(nodes.size(), spacing().y);
    for (const Node* child : nodes) height += child->preferredHeight(widthOf(*child, width));
    return height;
}

void ColumnLayout::arrange(Vec2 size) {
    const std::vector<Node*> nodes = items();
    std::vector<float> sizes;
    sizes.reserve(nodes.size());
    // Heights depend on widths, so each child is measured at the width it is placed with below,
    // before the room is shared out.
    for (const Node* child : nodes) sizes.push_back(child->preferredHeight(widthOf(*child, size.x)));
    const float room = size.y - padding().vertical() - gaps(nodes.size(), spacing().y);
    distribute(nodes, sizes, room, &LayoutHints::height);

    float y = padding().top + (room - sum(sizes)) * (1 - align().y);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const float width = widthOf(*nodes[i], size.x);
        const float x = padding().left + (size.x - padding().horizontal() - width) * align().x;
        place(*nodes[i], {x, y}, {width, sizes[i]});
        y += sizes[i] + spacing().y;
    }
}

GridLayout::GridLayout() {
    setAlign({0.5f, 1});
}

void GridLayout::setColumns(int columns) {
    // At least one column, since `rowsFor`, `cellWidth` and `arrange` divide by it.
    columns_ = std::max(columns, 1);
    node().markLayoutDirty();
}

void GridLayout::setCellSize(Vec2 size) {
    if (std::exchange(cellSize_, size) != size) node().markLayoutDirty();
}

int GridLayout::rowsFor(std::size_t count) const {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    return (static_cast<int>(count) + columns_ - 1) / columns_;
}

float GridLayout::cellWidth(float width) const {
    // A cell width of 0 means an equal share: 320 wide with 10 of padding on either side, 3
    // columns and spacing 15 gives (320 - 20 - 30) / 3 = 90.
    if (cellSize_.x > 0) return cellSize_.x;
    return (width - padding().horizontal() - gaps(columns_, spacing().x)) / static_cast<float>(columns_);
}

float GridLayout::preferredWidth() const {
    return cellSize_.x * static_cast<float>(columns_) + gaps(columns_, spacing().x) + padding().horizontal();
}

float GridLayout::preferredHeight(float width) const {
    const std::vector<Node*> nodes = items();
    float cellHeight = cellSize_.y;
    if (cellHeight <= 0) {
        // Without a set height, the tallest child decides the height of all rows.
        for (const Node* child : nodes) cellHeight = std::max(cellHeight, child->preferredHeight(cellWidth(width)));
    }
    const int rows = rowsFor(nodes.size());
    return cellHeight * static_cast<float>(rows) + gaps(rows, spacing().y) + padding().vertical();
}

void GridLayout::arrange(Vec2 size) {
    const std::vector<Node*> nodes = items();
    // With no children there would be 0 rows to divide the room by.
    if (nodes.empty()) return;
    const int rows = rowsFor(nodes.size());
    const Vec2 counts{static_cast<float>(columns_), static_cast<float>(rows)};
    const Vec2 room = size - Vec2{padding().horizontal() + gaps(columns_, spacing().x),
                                  padding().vertical() + gaps(rows, spacing().y)};
    // Rows without a set height split the room evenly, which leaves nothing for the vertical
    // alignment to move.
    const Vec2 cell{cellWidth(size.x), cellSize_.y > 0 ? cellSize_.y : room.y / counts.y};
    const Vec2 first = Vec2{padding().left, padding().top} + (room - cell * counts) * Vec2{align().x, 1 - align().y};
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        // Fills row by row: with 3 columns, child 7 lands in row 2, column 1, both counted from 0.
        const int row = i / columns_;
        const Vec2 index{static_cast<float>(i % columns_), static_cast<float>(row)};
        place(*nodes[static_cast<std::size_t>(i)], first + index * (cell + spacing()), cell);
    }
}

}  // namespace engine
