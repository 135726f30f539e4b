// Finds the tiles of a camera's texture that have to be drawn again, by comparing the footprints
// of one frame with those of the last. Most of a scene stands still most of the time, and a
// software renderer cannot afford to draw that again and again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Footprint.h"

namespace velmoria {

class Damage {
public:
    /// `view` is the footprint of the camera itself: the whole texture, and all that everything
    /// in it depends on.
    void BeginFrame(const Footprint& view);
    void Add(const Footprint& footprint);
    void EndFrame();
    /// Makes the next frame draw everything.
    void Forget() { current_.clear(); }
    /// Counts `bounds` as changed in the frame that ended last, whatever its footprints say.
    void Include(const PixelBounds& bounds);

    /// These tell of the frame that ended last.
    bool IsEmpty() const { return rows_ == Rows{}; }
    /// Whether all of the view is damaged.
    bool IsWhole() const;
    bool Touches(const PixelBounds& bounds) const;
    /// The damaged tiles, as few rectangles that do not overlap.
    std::vector<Rect> Rectangles() const;
    /// The box around all that was added.
    const PixelBounds& Contents() const { return contents_; }

private:
    static constexpr int Tiles = 64;  ///< Along each side, so that a row is one word.
    using Rows = std::array<std::uint64_t, Tiles>;

    struct TileRange {
        int firstRow = 0;
        int endRow = 0;
        std::uint64_t columns = 0;
    };

    TileRange TilesUnder(const PixelBounds& bounds) const;

    Vec2 tileSize_{1};
    PixelBounds view_;
    Rows rows_{};
    PixelBounds contents_;
    /// Both sorted by their looks once their frame has ended.
    std::vector<Footprint> previous_;
    std::vector<Footprint> current_;
    std::vector<Footprint> changed_;
};

}  // namespace velmoria
