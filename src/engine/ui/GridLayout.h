// Puts the active children of its node into equal cells, row by row from the upper left.
#pragma once

#include "base/Math.h"
#include "engine/ui/Layout.h"

namespace velmoria {

class GridLayout : public Layout {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    void Arrange() override;
    /// The size that holds all cells and the padding.
    Vec2 PreferredSize() const;

    void ReadFields(Fields& fields) override;

    int columns = 2;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Padding padding;

private:
    int Columns() const { return std::max(columns, 1); }
};

}  // namespace velmoria
