/*
 * Draws level pictures as framed tiles on one bitmap, ten to a row in the order given, finding
 * each tile pixel's colour by mapping it back to a cell of the picture.
 */
#include "levels/ContactSheet.h"

#include "puzzle/data/SandPalette.h"

namespace velmoria {
namespace {

constexpr int PerRow = 10;
constexpr int PictureSide = 160;
constexpr int Frame = 4;
constexpr int TileSide = PictureSide + 2 * Frame;
constexpr int Gap = 8;
constexpr int Pitch = TileSide + Gap;

constexpr Color32 Paper{0xFF, 0xF4, 0xDC, 0xFF};
constexpr Color32 PlainFrame{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Color32 HardFrame{0xC8, 0x1E, 0x28, 0xFF};

Color32 TilePixel(const PlayableLevel& level, int x, int y) {
    if (std::min(x, y) < Frame || std::max(x, y) >= Frame + PictureSide) {
        return level.row.level_prompt == 1 ? HardFrame : PlainFrame;
    }
    // Scales by whole-number division: in a picture 32 wide each cell covers 5 pixels, so x from 4
    // to 8 reads column 0 and x of 9 reads column 1.
    const auto& column = level.picture.Points[(x - Frame) * level.picture.Width() / PictureSide];
    return SandPalette::Get(column[(y - Frame) * column.size() / PictureSide].color);
}

}  // namespace

Bitmap DrawContactSheet(std::span<const PlayableLevel> levels) {
    const int count = static_cast<int>(levels.size());
    // Rows are rounded up, so 23 levels take 3. With no levels the sheet is an empty strip one gap
    // high.
    Bitmap sheet(PerRow * Pitch + Gap, (count + PerRow - 1) / PerRow * Pitch + Gap, Paper);
    for (int i = 0; i < count; ++i) {
        const int left = Gap + i % PerRow * Pitch;
        const int top = Gap + i / PerRow * Pitch;
        for (int y = 0; y < TileSide; ++y) {
            for (int x = 0; x < TileSide; ++x)
                sheet.At(left + x, top + y) = TilePixel(levels[i], x, y);
        }
    }
    return sheet;
}

}  // namespace velmoria
