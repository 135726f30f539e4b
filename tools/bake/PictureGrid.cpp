/*
 * Checks a square grid of colour letters and turns it into JSON, stopping with an error at the
 * first bad line or letter, so that no partial map is returned.
 */
#include "bake/PictureGrid.h"

#include <utility>

#include "base/Log.h"
#include "base/Text.h"

namespace velmoria {
namespace {

/// A letter's place is its colour id in the sand palette.
constexpr std::string_view ColorLetters = "WGCBNVSYRLOKDMUAPT";

}  // namespace

Json PixelMapFromGrid(std::string_view grid) {
    if (Trim(grid).empty()) Fail("the picture is empty");
    const auto lines = Split(Trim(grid), '\n');
    // The number of lines sets the side, so a blank line inside the grid counts too and fails the
    // length check.
    const std::size_t side = lines.size();

    Json::Array columns(side);
    for (std::size_t y = 0; y < side; ++y) {
        const std::string_view line = Trim(lines[y]);
        if (line.size() != side) {
            Fail("line {}: {} letters, but a square of {} lines needs {}", y + 1, line.size(), side,
                 side);
        }
        for (std::size_t x = 0; x < side; ++x) {
            const std::size_t color = ColorLetters.find(line[x]);
            if (color == std::string_view::npos) {
                Fail("line {}, column {}: '{}' is none of the colours {}", y + 1, x + 1, line[x],
                     ColorLetters);
            }
            // Text runs along rows, but the map is stored by column: "WG" above "CB" becomes [0,
            // 2] and [1, 3].
            columns[x].Push(color);
        }
    }

    Json map;
    map.Set("gridPoint", side * side);
    map.Set("gridSize", side);
    map.Set("points", std::move(columns));
    return map;
}

}  // namespace velmoria
