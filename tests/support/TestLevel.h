// Small levels written as text, and a session to play them in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "base/Text.h"
#include "puzzle/model/SandGameSession.h"

namespace velmoria {

inline constexpr float FrameSeconds = 1.0f / 60;

/// Rows are separated by "/" and cells by ",".
inline SandLevelConfig Layout(std::string_view text) {
    SandLevelConfig level;
    for (const std::string_view row : Split(text, '/')) {
        auto& cells = level.hezi.emplace_back();
        for (const std::string_view cell : Split(row, ',')) cells.emplace_back(Trim(cell));
    }
    return level;
}

/// Rows from the top, separated by "/"; each digit is a pixel of that colour.
inline PixelMapData Picture(std::string_view text) {
    PixelMapData map;
    for (const std::string_view row : Split(text, '/')) {
        map.Points.resize(row.size());
        for (std::size_t x = 0; x < row.size(); ++x)
            map.Points[x].push_back({.color = row[x] - '0'});
        ++map.Height;
    }
    return map;
}

class SessionTest : public testing::Test {
protected:
    /// Starts the level and waits for the buckets to slide in.
    void Start(const SandLevelConfig& level, std::string_view picture) {
        game.Initialize(level, Picture(picture));
        Run(0.3f);
    }
    void Start(std::string_view layout, std::string_view picture) {
        Start(Layout(layout), picture);
    }

    void Run(float seconds) {
        for (int frame = RoundToInt(seconds / FrameSeconds); frame > 0; --frame) {
            game.Tick(FrameSeconds);
        }
    }

    SandBucket* At(int column, int row = 0) { return game.Columns.at(column).at(row); }

    /// Sends a column's front bucket and waits until everything is at rest.
    SandBucket* Send(int column) {
        SandBucket* bucket = At(column);
        EXPECT_TRUE(game.Select(bucket)) << "column " << column;
        Run(0.4f);
        return bucket;
    }

    /// The colours in a column from the front, "." for a placeholder.
    std::string ColumnText(int column) { return Colors(game.Columns.at(column)); }

    /// The colours on the moving tracks from the front, "." for a free one.
    std::string BeltText() {
        SandGameSession::BucketList riders;
        for (const SandTrack* track : game.Belt.Moving) riders.push_back(track->Occupant);
        return Colors(riders);
    }

    static std::string Colors(const SandGameSession::BucketList& buckets) {
        std::string text;
        for (const SandBucket* bucket : buckets) {
            text += bucket ? std::to_string(bucket->ColorId) : ".";
        }
        return text;
    }

    SandGameSession game{{}, 1};
};

}  // namespace velmoria
