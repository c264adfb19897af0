// Behaviours that place a node's children: the base class, rows and columns, and grids.
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

struct Padding {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(Padding padding);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);
    /// Where children that do not fill the room sit: (0, 1) is top left, (0.5, 0.5) the centre.
    Vec2 align() const { return align_; }
    void setAlign(Vec2 align);

    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight(float /*width*/) const { return 0; }
    /// Calls `place` for each of `items()`.
    virtual void arrange(Vec2 size) = 0;

protected:
    /// The active children that do not float.
    std::vector<Node*> items() const;
    /// `topLeft` is measured from this node's top left corner, rightwards and downwards.
    static void place(Node& child, Vec2 topLeft, Vec2 size);

private:
    Padding padding_;
    Vec2 spacing_;
    Vec2 align_{0.5f, 0.5f};
};

/// Children side by side. Those with `flex` share the spare width; when room is short, those without a set width
/// give way. One without a set height is as high as the row.
class RowLayout : public LayoutGroup {
public:
    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    void arrange(Vec2 size) override;

private:
    std::vector<float> widths(const std::vector<Node*>& nodes, float width) const;
};

/// Children from the top down, by the same rules. One without a set width is as wide as the column.
class ColumnLayout : public LayoutGroup {
public:
    ColumnLayout();

    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    void arrange(Vec2 size) override;

private:
    float widthOf(const Node& child, float width) const;
};

/// Equal cells, row by row from the top left. A cell side of 0 shares out the room on that axis.
class GridLayout : public LayoutGroup {
public:
    GridLayout();

    int columns() const { return columns_; }
    void setColumns(int columns);
    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size);

    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    void arrange(Vec2 size) override;

private:
    float cellWidth(float width) const;
    int rowsFor(std::size_t count) const;

    int columns_ = 1;
    Vec2 cellSize_;
};

}  // namespace engine
