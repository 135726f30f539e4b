/*
 * Parse reads the columns of points into `Points`, then copies them into `ColorGroups`, sorted
 * into groups for each colour. CheckAndHandleGroupByColor and CorrectGroupByColor later divide a
 * colour's points anew; they change `ColorGroups` alone and leave `Points` as read.
 */
#include "puzzle/data/PixelMapData.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Text.h"
#include "puzzle/data/SandJson.h"

namespace velmoria {
namespace {

using Group = PixelMapData::Group;

// A point written as one number carries its group in the hundreds.
constexpr int GroupFactor = 100;

// The form is x_y_color;colorType_group: "3_5_12;1_2" gives x 3, y 5, colour 12, colour type 1 and
// group 2. Pieces left out at the end become 0.
PixelPoint PointFromText(std::string_view text) {
    const auto pieces = Split(text, '_');
    const auto colorPieces = Split(pieces.size() > 2 ? pieces[2] : "", ';');
    return {.x = PixelMapData::ParseInt(pieces, 0),
            .y = PixelMapData::ParseInt(pieces, 1),
            .color = PixelMapData::ParseInt(colorPieces, 0),
            .group = PixelMapData::ParseInt(pieces, 3),
            .colorType = PixelMapData::ParseInt(colorPieces, 1)};
}

std::vector<PixelPoint> ReadColumn(const Json& column, int x) {
    if (!column.IsArray()) {
        throw std::invalid_argument(fmt::format("Pixel map column {} is not an array.", x));
    }
    std::vector<PixelPoint> points;
    points.reserve(column.Size());
    for (const Json& element : column.Items()) {
        PixelPoint point = PixelMapData::ConvertPoint(element);
        // A coordinate of 0 counts as not given. The fifth element of column 2, written as the
        // number 7, gets x 2 and y 4.
        if (point.x == 0) point.x = x;
        if (point.y == 0) point.y = static_cast<int>(points.size());
        points.push_back(point);
    }
    return points;
}

void GroupByColor(PixelMapData& map) {
    std::map<std::pair<int, int>, Group> groups;
    for (const auto& column : map.Points) {
        for (const PixelPoint& point : column) groups[{point.color, point.group}].push_back(point);
    }
    for (auto& [key, group] : groups) {
        // The sort is stable, so points of equal y stay in the order of their columns.
        std::ranges::stable_sort(group, {}, &PixelPoint::y);
        // Groups are stored by position, in rising order of their numbers: groups 1 and 4 of a
        // colour end up at 0 and 1. The points keep their own numbers.
        map.ColorGroups[key.first].push_back(std::move(group));
    }
}

// Removes the groups from index `from` on and returns their points.
Group TakePoints(std::vector<Group>& groups, int from) {
    // A negative `from` takes all groups, and one past the end takes none.
    const auto first = groups.begin() + std::clamp(from, 0, static_cast<int>(groups.size()));
    Group points;
    for (auto group = first; group != groups.end(); ++group) {
        points.insert(points.end(), group->begin(), group->end());
    }
    groups.erase(first, groups.end());
    return points;
}

}  // namespace

PixelMapData PixelMapData::Parse(const Json& json) {
    PixelMapData map;
    map.GridPoint = SandJson::Int(json, "gridPoint", 0);
    map.GridSize = SandJson::Int(json, "gridSize", 0);
    const Json& columns = json["points"];
    if (!columns.IsArray()) throw std::invalid_argument("Pixel map has no points array.");
    for (const Json& column : columns.Items()) {
        map.Points.push_back(ReadColumn(column, map.Width()));
        // Columns may differ in length; the longest one sets the height.
        map.Height = std::max(map.Height, static_cast<int>(column.Size()));
    }
    GroupByColor(map);
    return map;
}

PixelMapData PixelMapData::ParseText(std::string_view text) {
    return Parse(Json::Parse(text));
}

PixelPoint PixelMapData::ConvertPoint(const Json& data) {
    if (data.IsString()) return PointFromText(data.AsString());
    if (data.IsObject()) {
        return {.x = SandJson::Int(data, "x", 0),
                .y = SandJson::Int(data, "y", 0),
                .color = SandJson::Int(data, "color", 0),
                .group = SandJson::Int(data, "group", 0),
                .colorType = SandJson::Int(data, "colorType", 0)};
    }
    const int number = SandJson::Number(data, 0);
    // 42 is colour 42 in group 0, and 307 is colour 7 in group 3. A colour above 99 needs one of
    // the other forms.
    if (number < GroupFactor) return {.color = number};
    return {.color = number % GroupFactor, .group = number / GroupFactor};
}

int PixelMapData::ParseInt(std::span<const std::string_view> pieces, std::size_t at) {
    return at < pieces.size() ? velmoria::ParseInt(pieces[at]).value_or(0) : 0;
}

// Spreads all points of a colour over `count` groups and tells whether it did so. An unknown
// colour, or one that already has `count` groups, is left alone.
bool PixelMapData::CheckAndHandleGroupByColor(int color, int count) {
    const auto found = ColorGroups.find(color);
    if (count < 1 || found == ColorGroups.end()) return false;
    std::vector<Group>& groups = found->second;
    if (groups.empty() || std::ssize(groups) == count) return false;

    const Group points = TakePoints(groups, 0);
    // Rounded down, with the rest going to the last group: 10 points in 3 groups give 3, 3 and 4.
    // With fewer points than groups this is 0, and each point gets a group of its own.
    const std::size_t perGroup = points.size() / count;
    for (const PixelPoint& point : points) {
        if (groups.empty() || (std::ssize(groups) < count && groups.back().size() >= perGroup)) {
            groups.emplace_back();
        }
        groups.back().push_back(point);
    }
    return true;
}

// Divides anew only the groups from index `from` on; those before it stay as they are.
void PixelMapData::CorrectGroupByColor(int color, int from, int count) {
    const auto found = ColorGroups.find(color);
    if (count <= 0 || found == ColorGroups.end()) return;
    std::vector<Group>& groups = found->second;

    const Group points = TakePoints(groups, from);
    // Rounded up, so that no more than `count` groups are added: 10 points for 4 give 3, 3, 3 and
    // 1, but 5 points for 4 give just 2, 2 and 1. Without points this is 0, and the loop that
    // divides by it does not run.
    const std::size_t perGroup = (points.size() + count - 1) / count;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i % perGroup == 0) groups.emplace_back();
        groups.back().push_back(points[i]);
    }
}

}  // namespace velmoria
