// The sand's flow written the obvious way, cell by cell. SandBoard must behave exactly like it,
// which the tests check, and be much faster, which the benchmarks show.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Event.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {

// Cells are stored row by row, and sand falls towards larger y. A flag below zero means empty.
class PlainSandBoard {
public:
    PlainSandBoard(int width, int height, int simSteps)
        : width_(width),
          height_(height),
          simSteps_(simSteps),
          flags_(width * height, -1),
          colors_(flags_.size(), SandPalette::Empty),
          visited_(flags_.size()) {
        MarkDirty();
    }

    void MarkDirty() {
        settled_ = false;
        minRow_ = 0;
        // The bottom row has nowhere to fall, so the last row to scan is `height_ - 2`.
        maxRow_ = std::max(0, height_ - 2);
    }

    void Tick() {
        if (settled_) return;
        // All passes run even if one settles the board. A later pass then has no rows to scan and
        // raises `SandSettled` again.
        for (int pass = 0; pass < simSteps_; ++pass) FlowSand();
    }

    void DirectExecute(int steps) {
        MarkDirty();
        for (int pass = 0; pass < steps; ++pass) FlowSand();
    }

    // Does not wake a settled board: after editing one, call `MarkDirty` or `DirectExecute`, or
    // `Tick` skips it.
    void SetPixelColor(int x, int y, int flag, Color32 color) {
        flags_[x + y * width_] = flag;
        colors_[x + y * width_] = color;
        ++version_;
    }

    void ClearPixel(int x, int y) { SetPixelColor(x, y, -1, SandPalette::Empty); }

    int GetFlag(int x, int y) const { return flags_[x + y * width_]; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<const int> Flags() const { return flags_; }
    std::span<const Color32> Colors() const { return colors_; }
    bool Settled() const { return settled_; }
    int Version() const { return version_; }

    Event<> Flowed;
    Event<> SandSettled;

private:
    void FlowSand() {
        std::ranges::fill(visited_, 0);
        const int lowest = std::min(height_ - 2, maxRow_);
        const int highest = std::max(0, minRow_);
        // Leaves an empty range that the moves of this pass widen for the next.
        minRow_ = height_;
        maxRow_ = -1;
        const int versionBefore = version_;
        // Goes from the bottom up, so a grain leaves its cell before the one above tries to enter
        // and a column falls together.
        for (int y = lowest; y >= highest; --y) {
            // Each half runs from its wall to the centre. At width 5 the order is 0, 1, then 4, 3,
            // 2.
            for (int x = 0; x < width_ / 2; ++x) Drop(x, y, +1);
            for (int x = width_ - 1; x >= width_ / 2; --x) Drop(x, y, -1);
        }
        // Every move clears a cell and so raises the version; an unchanged version means nothing
        // moved.
        settled_ = version_ == versionBefore;
        (settled_ ? SandSettled : Flowed).Raise();
    }

    void Drop(int x, int y, int inward) {
        if (GetFlag(x, y) < 0 || visited_[x + y * width_]) return;
        // Straight down comes first, then the diagonal towards the centre, then the one towards
        // the wall.
        if (!Move(x, y, x) && !Move(x, y, x + inward)) Move(x, y, x - inward);
    }

    bool Move(int x, int y, int toX) {
        const int from = x + y * width_;
        const int to = toX + (y + 1) * width_;
        if (toX < 0 || toX >= width_ || flags_[to] >= 0 || visited_[to]) return false;
        flags_[to] = flags_[from];
        colors_[to] = colors_[from];
        ClearPixel(x, y);
        visited_[to] = 1;
        // The next pass needs the row above, whose grains may now fall, and the row the grain
        // reached. At height 10, a move from row 5 gives rows 4 to 6, and one from row 8 gives 7
        // to 8.
        minRow_ = std::min(minRow_, std::max(0, y - 1));
        maxRow_ = std::max(maxRow_, std::min(height_ - 2, y + 1));
        return true;
    }

    int width_;
    int height_;
    int simSteps_;
    std::vector<int> flags_;
    std::vector<Color32> colors_;
    std::vector<std::uint8_t> visited_;
    bool settled_ = false;
    int version_ = 1;
    int minRow_ = 0;
    int maxRow_ = 0;
};

}  // namespace velmoria
