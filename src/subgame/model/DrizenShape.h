// A block shape made of grains, as it is offered and as it falls.
#pragma once

#include <memory>
#include <vector>

#include "base/Color.h"

namespace velmoria {

class Random;

struct DrizenShape {
    static constexpr int BlockGrains = 6;  ///< along each side of one block

    /// One of the seven outlines, sometimes turned, with every grain in the first palette colour.
    static DrizenShape RandomOutline(Random& random);
    /// Gives every grain a random shade of `colorId`, which is entry `color` of the palette.
    void Paint(int color, int colorId, Random& random);

    bool HasGrain(int column, int row) const { return Flags[row * Width + column] != 0; }
    /// The lowest row with a grain in the column. No outline has an empty column.
    int Bottom(int column) const;

    int Width = 0;
    int Height = 0;
    int Color = 0;                ///< index into the level's palette
    std::vector<int> Flags;       ///< row by row from the top: 0, or Color + 1
    std::vector<Color32> Colors;  ///< likewise
};

struct DrizenDrop {
    std::shared_ptr<const DrizenShape> Shape;
    int X = 0;           ///< its left column
    float Y = 0;         ///< its top edge, in screen units below the board's top
    float Velocity = 0;  ///< screen units per second
};

}  // namespace velmoria
