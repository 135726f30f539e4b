/*
 * Compares the footprints of two frames and keeps the result as a grid of bits, one word for each
 * row of tiles. BeginFrame, then Add, then EndFrame must run in that order; Include may mark more
 * tiles afterwards, and the queries read the grid.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace velmoria {
namespace {

std::uint64_t BitsBelow(int count) {
    // Shifting a 64-bit word by 64 is undefined, so a full row is a case of its own. A count of 3
    // gives binary 111.
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

}  // namespace

void Damage::BeginFrame(const Footprint& view) {
    // Rounded up so that the 64 tiles reach the far edge: 1000 pixels make tiles of 16.
    tileSize_ = glm::ceil(view.bounds.max / float{Tiles});
    view_ = view.bounds;
    std::swap(previous_, current_);
    current_.assign(1, view);
    contents_ = {};
}

void Damage::Add(const Footprint& footprint) {
    current_.push_back(footprint);
    contents_.Include(footprint.bounds);
}

void Damage::EndFrame() {
    std::ranges::sort(current_, {}, &Footprint::look);
    changed_.clear();
    // Needs both lists sorted by look. A thing whose look changed is in here twice, so its old and
    // its new place are both marked.
    std::ranges::set_symmetric_difference(previous_, current_, std::back_inserter(changed_), {},
                                          &Footprint::look, &Footprint::look);
    rows_ = {};
    for (const Footprint& footprint : changed_) Include(footprint.bounds);
}

bool Damage::IsWhole() const {
    const auto [firstRow, endRow, columns] = TilesUnder(view_);
    for (int row = firstRow; row < endRow; ++row) {
        if ((rows_[row] & columns) != columns) return false;
    }
    return true;
}

void Damage::Include(const PixelBounds& bounds) {
    const auto [firstRow, endRow, columns] = TilesUnder(bounds);
    for (int row = firstRow; row < endRow; ++row) rows_[row] |= columns;
}

bool Damage::Touches(const PixelBounds& bounds) const {
    const auto [firstRow, endRow, columns] = TilesUnder(bounds);
    for (int row = firstRow; row < endRow; ++row) {
        if ((rows_[row] & columns) != 0) return true;
    }
    return false;
}

std::vector<Rect> Damage::Rectangles() const {
    std::vector<Rect> rectangles;
    // Equal rows that follow each other share their rectangles.
    for (int row = 0, endRow = 0; row < Tiles; row = endRow) {
        while (endRow < Tiles && rows_[endRow] == rows_[row]) ++endRow;
        for (std::uint64_t left = rows_[row]; left != 0;) {
            const int column = std::countr_zero(left);
            // Bits 0110 give column 1 and endColumn 3, one past the run.
            const int endColumn = column + std::countr_one(left >> column);
            rectangles.push_back(Rect::FromCorners(Vec2(column, row) * tileSize_,
                                                   Vec2(endColumn, endRow) * tileSize_));
            left &= ~BitsBelow(endColumn);
        }
    }
    return rectangles;
}

Damage::TileRange Damage::TilesUnder(const PixelBounds& bounds) const {
    const Vec2 min = bounds.min / tileSize_;
    const Vec2 max = bounds.max / tileSize_;
    const auto inside = [](int tile) { return std::clamp(tile, 0, Tiles); };
    // The end is exclusive: with tiles of 16, a bottom edge at 33 ends at row 3.
    return {inside(FloorToInt(min.y)), inside(CeilToInt(max.y)),
            BitsBelow(inside(CeilToInt(max.x))) & ~BitsBelow(inside(FloorToInt(min.x)))};
}

}  // namespace velmoria
