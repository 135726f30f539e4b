// Arranges the active children of a converted node in a row, a column or a grid, every frame.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace velmoria {

class PeloraLayout : public Component {
public:
    enum class Type { None, Row, Column, Grid };
    /// What takes its size from the other.
    enum class Resize { None, Container, Children };
    /// Whether a grid fills row by row or column by column.
    enum class Axis { Rows, Columns };
    enum class Vertical { BottomToTop, TopToBottom };
    enum class Horizontal { LeftToRight, RightToLeft };
    /// Which of a grid's counts `constraintNum` fixes.
    enum class Constraint { None, Columns, Rows };

    void Apply();
    void ReadFields(Fields& fields) override;

    Type layoutType = Type::None;
    Resize resizeMode = Resize::None;
    Axis startAxis = Axis::Rows;
    Vertical verticalDirection = Vertical::TopToBottom;
    Horizontal horizontalDirection = Horizontal::LeftToRight;
    Constraint constraint = Constraint::None;
    int constraintNum = 2;
    Vec2 cellSize{40};
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    float spacingX = 0;
    float spacingY = 0;
    /// Whether rows and columns measure their children as scaled.
    bool affectedByScale = false;
    /// Whether rows and columns centre their children across the run.
    bool isAlign = false;

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void ArrangeLine(int axis);
    void ArrangeGrid();
    /// Columns and rows.
    IVec2 GridCounts() const;
    /// Whether the children follow one another towards the lower coordinates.
    bool RunsBackwards(int axis) const;

    bool applying = false;
    /// Of the current arrangement; a member only to keep its memory.
    std::vector<Node*> children_;
};

}  // namespace velmoria
