/*
 * Turns a small outline of blocks into a grid of grains and then colours it. `RandomOutline` picks
 * and perhaps turns an outline and marks its grains with 1; `Paint` must follow to give them their
 * palette entry and shades, since until then `Colors` is empty.
 */
#include "subgame/model/DrizenShape.h"

#include <string_view>

#include "base/Random.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {
namespace {

struct Outline {
    int columns;
    std::string_view blocks;  // row by row from the top
};

// "010111" in three columns reads 010 over 111. The long bar has to stay first, because
// `RandomOutline` knows it by index 0.
constexpr Outline Outlines[] = {{4, "1111"},   {2, "1111"},   {3, "010111"}, {3, "011110"},
                                {3, "110011"}, {3, "100111"}, {3, "001111"}};
constexpr double UnturnedShare = 0.75;

}  // namespace

DrizenShape DrizenShape::RandomOutline(Random& random) {
    const int choice = random.Next(std::size(Outlines));
    const auto& [columns, blocks] = Outlines[choice];
    const int rows = static_cast<int>(blocks.size()) / columns;
    // The long bar always lies flat.
    const bool turned = choice != 0 && random.NextDouble() > UnturnedShare;

    DrizenShape shape{.Width = (turned ? rows : columns) * BlockGrains,
                      .Height = (turned ? columns : rows) * BlockGrains};
    for (int y = 0; y < shape.Height; ++y) {
        for (int x = 0; x < shape.Width; ++x) {
            // A clockwise turn: the outline's bottom row becomes the left column, so 010 over 111
            // becomes 10, 11, 10.
            const int row = turned ? rows - 1 - x / BlockGrains : y / BlockGrains;
            const int column = (turned ? y : x) / BlockGrains;
            shape.Flags.push_back(blocks[row * columns + column] == '1' ? 1 : 0);
        }
    }
    return shape;
}

void DrizenShape::Paint(int color, int colorId, Random& random) {
    Color = color;
    Colors.assign(Flags.size(), {});
    for (std::size_t i = 0; i < Flags.size(); ++i) {
        if (Flags[i] == 0) continue;
        // The offset of 1 keeps palette entry 0 apart from an empty cell.
        Flags[i] = color + 1;
        Colors[i] = SandPalette::GetBuiltShade(colorId, random.Next(SandPalette::ShadeCount));
    }
}

int DrizenShape::Bottom(int column) const {
    int row = Height - 1;
    while (row >= 0 && !HasGrain(column, row)) --row;
    // This is -1 for an empty column.
    return row;
}

}  // namespace velmoria
