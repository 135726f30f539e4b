/*
 * Holds the grid of grains and decides when it flows. Colour ids, display colours and an occupancy
 * bit mask describe the same cells, so SetPixelColor writes all three and the flow pass moves them
 * together. Tick does nothing once the board has settled, so after an edit MarkDirty has to run,
 * directly or through Resume or DirectExecute, before grains move again.
 */
#include "puzzle/model/SandBoard.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "puzzle/data/SandPalette.h"

namespace velmoria {

void SandBoard::Rebuild(int width, int height, int simSteps) {
    if (width <= 0 || height <= 0) {
        throw std::out_of_range(fmt::format(
            "The width and height of a sand board must be positive, not {} x {}.", width, height));
    }
    width_ = width;
    height_ = height;
    simSteps_ = std::max(1, simSteps);
    flags_.resize(Index(0, height));
    colors_.resize(Index(0, height));
    rowWords_ = (width - 1) / WordBits + 1;
    // Width 70 needs 2 words per row, and only the low 6 bits of the last are cells: all ones
    // shifted right by 63 - 5.
    lastWordCells_ = ~Word{0} >> (WordBits - 1 - (width - 1) % WordBits);
    occupied_.resize(static_cast<std::size_t>(rowWords_ + 1) * height + 1);
    Reset();
}

void SandBoard::Reset() {
    std::ranges::fill(flags_, EmptyFlag);
    std::ranges::fill(colors_, SandPalette::Empty);
    // All bits start as wall; then each row's cells are cleared and the spare bits of its last
    // word set again, which leaves a full word on either side of the row.
    std::ranges::fill(occupied_, ~Word{0});
    for (int y = 0; y < height_; ++y) {
        std::fill_n(RowMask(y), rowWords_, 0);
        RowMask(y)[rowWords_ - 1] = ~lastWordCells_;
    }
    paused_ = false;
    MarkDirty();
    ++version_;
}

void SandBoard::MarkDirty() {
    settled_ = false;
    activeMinRow = 0;
    // The bottom row has nothing below it to drop into, so the range ends one row above it.
    activeMaxRow = std::max(0, height_ - 2);
}

void SandBoard::Tick() {
    if (paused_ || settled_) return;
    for (int pass = 0; pass < simSteps_; ++pass) FlowSand();
}

void SandBoard::DirectExecute(int steps) {
    MarkDirty();
    for (int pass = 0; pass < steps; ++pass) FlowSand();
}

void SandBoard::Resume() {
    paused_ = false;
    MarkDirty();
}

void SandBoard::SetPixelColor(int x, int y, int flag, Color32 color) {
    flags_[Index(x, y)] = flag;
    colors_[Index(x, y)] = color;
    Word& word = RowMask(y)[x / WordBits];
    word = flag >= 0 ? word | Bit(x) : word & ~Bit(x);
    ++version_;
}

void SandBoard::ClearPixel(int x, int y) {
    SetPixelColor(x, y, EmptyFlag, SandPalette::Empty);
}

void SandBoard::ShiftColumnDown(int x, int fromRow) {
    // Working upward reads each cell before it is overwritten. With fromRow 2, row 1 moves to 2
    // and row 0 to 1; the grain that was in row 2 is gone.
    for (int y = fromRow; y >= 1; --y) {
        SetPixelColor(x, y, GetFlag(x, y - 1), colors_[Index(x, y - 1)]);
    }
    ClearPixel(x, 0);
}

int SandBoard::CountFlag(int flag) const {
    return static_cast<int>(std::ranges::count(flags_, flag));
}

bool SandBoard::HasFlagInBottomRows(int flag, int rowCount) const {
    const auto band = Flags().subspan(Index(0, BandTop(rowCount)));
    return std::ranges::find(band, flag) != band.end();
}

int SandBoard::GetMostFlagInBottomRows(int rowCount) const {
    std::array<int, SandPalette::ColorCount> counts{};
    int leader = EmptyFlag;
    int leaderCount = 0;
    for (int y = height_ - 1; y >= BandTop(rowCount); --y) {
        for (const int flag : Flags().subspan(Index(0, y), width_)) {
            if (flag < 0 || flag >= SandPalette::ColorCount) continue;
            if (++counts[flag] > leaderCount) {
                leader = flag;
                leaderCount = counts[flag];
            }
        }
    }
    return leader;
}

int SandBoard::BandTop(int rowCount) const {
    // On a board 10 high, a count of 3 gives row 7, and a count of 15 gives row 0.
    return height_ - std::clamp(rowCount, 0, height_);
}

}  // namespace velmoria
