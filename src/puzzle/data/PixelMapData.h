// A level's picture: columns of coloured points, left to right, each from the top down.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace velmoria {

class Json;

/// Play uses only the colour and the point's place in its column; the rest serves the grouping.
struct PixelPoint {
    int x = 0;
    int y = 0;
    int color = 0;
    int group = 0;
    int colorType = 0;

    bool operator==(const PixelPoint&) const = default;
};

struct PixelMapData {
    using Group = std::vector<PixelPoint>;

    /// Throws std::invalid_argument when "points" is not an array of arrays.
    static PixelMapData Parse(const Json& json);
    static PixelMapData ParseText(std::string_view text);

    /// Reads a point written as a number, as an object or as the text "x_y_colour;type_group".
    static PixelPoint ConvertPoint(const Json& data);
    /// The integer at position `at` of a split text; 0 when there is none.
    static int ParseInt(std::span<const std::string_view> pieces, std::size_t at);

    /// Deals the colour's points into `count` groups; false when there was nothing to change.
    bool CheckAndHandleGroupByColor(int color, int count);
    /// Deals the points of the groups from index `from` on into at most `count` even groups.
    void CorrectGroupByColor(int color, int from, int count);

    int Width() const { return static_cast<int>(Points.size()); }

    int GridPoint = 0;
    int GridSize = 0;
    std::vector<std::vector<PixelPoint>> Points;
    std::map<int, std::vector<Group>> ColorGroups;
    int Height = 0;  ///< of the longest column
};

}  // namespace velmoria
