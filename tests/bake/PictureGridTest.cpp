/*
 * Checks how PixelMapFromGrid turns lines of letters into columns of numbers, and how it reports a
 * bad grid.
 */
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "bake/PictureGrid.h"

namespace velmoria {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PictureGrid, LinesBecomeColumnsFromTheTopDown) {
    // The same grid without a final line break, with one, and with Windows line ends; all three
    // must give the same points.
    for (const char* grid : {"WR\nBT", "WR\nBT\n", "WR\r\nBT\r\n"}) {
        EXPECT_EQ(PixelMapFromGrid(grid)["points"].Dump(), "[[0,3],[8,17]]") << grid;
    }
}

TEST(PictureGrid, SaysWhereAGridIsWrong) {
    // Each message needs only to contain its fragment. Lines and columns count from 1, and lines
    // of equal length are not enough: two lines of three letters are refused at the first.
    const std::pair<const char*, const char*> cases[] = {
        {"\n", "empty"},
        {"WR\nB\n", "line 2: 1 letters"},
        {"WRW\nBTB\n", "line 1: 3 letters"},
        {"WR\n.T\n", "line 2, column 1: '.'"},
    };
    for (const auto& [grid, message] : cases) {
        EXPECT_THAT([&] { PixelMapFromGrid(grid); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace velmoria
