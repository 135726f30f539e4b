// The picture as falling sand: one cell per grain, row 0 at the top, cell (x, y) at x + y * Width.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"

namespace velmoria {

struct SandCell {
    int x = 0;
    int y = 0;

    bool operator==(const SandCell&) const = default;
};

class SandBoard {
public:
    static constexpr int EmptyFlag = -1;

    SandBoard(int width, int height, int simSteps) { Rebuild(width, height, simSteps); }

    /// Throws std::out_of_range unless both sides are positive. Nothing is allocated afterwards.
    void Rebuild(int width, int height, int simSteps);
    void Reset();
    /// Wakes a settled board. Writing or clearing a cell does not.
    void MarkDirty();

    /// SimSteps flow passes, unless the board is paused or settled.
    void Tick();
    /// Wakes the board and runs `steps` flow passes at once, paused or not.
    void DirectExecute(int steps);
    void Pause() { paused_ = true; }
    void Resume();

    int GetFlag(int x, int y) const { return flags_[Index(x, y)]; }
    void SetPixelColor(int x, int y, int flag, Color32 color);
    void ClearPixel(int x, int y);
    void ShiftColumnDown(int x, int fromRow);

    /// The highest of the bottom `rowCount` rows; Height when there are none.
    int BandTop(int rowCount) const;
    int CountFlag(int flag) const;
    bool HasFlagInBottomRows(int flag, int rowCount) const;
    /// On a tie, the colour that reached the count first from the bottom left; -1 without grains.
    int GetMostFlagInBottomRows(int rowCount) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int SimSteps() const { return simSteps_; }
    /// The colour id of each cell; any negative id is an empty cell.
    std::span<const int> Flags() const { return flags_; }
    std::span<const Color32> Colors() const { return colors_; }
    bool Settled() const { return settled_; }
    bool Paused() const { return paused_; }
    /// Goes up by one with every change of a cell.
    int Version() const { return static_cast<int>(version_); }

    Event<> Flowed;       ///< after each pass that moved a grain
    Event<> SandSettled;  ///< after each pass that moved none

private:
    using Word = std::uint64_t;

    static constexpr int WordShift = 6;
    static constexpr int WordBits = 1 << WordShift;
    static constexpr Word Bit(int x) { return Word{1} << (x & (WordBits - 1)); }

    void FlowSand();
    Word LooseGrains(int y, int word) const;
    bool HasLooseGrain(int y) const;
    void DropRow(int y);
    void Drop(int x, int y, int inward);
    void Swap(int x, int y, int toX);

    std::size_t Index(int x, int y) const { return x + static_cast<std::size_t>(y) * width_; }
    Word* RowMask(int y) { return &occupied_[1 + y * (rowWords_ + 1)]; }
    const Word* RowMask(int y) const { return &occupied_[1 + y * (rowWords_ + 1)]; }

    int width_ = 0;
    int height_ = 0;
    int simSteps_ = 1;
    std::vector<int> flags_;
    std::vector<Color32> colors_;
    bool settled_ = false;
    bool paused_ = false;
    unsigned version_ = 0;

    /// The rows from which a grain may drop in the next pass.
    int activeMinRow = 0;
    int activeMaxRow = 0;

    /// One bit per cell that holds a grain, so that a pass finds the loose grains 64 at a time.
    /// A row's spare bits and a whole word between the rows are set: the walls look like sand.
    std::vector<Word> occupied_;
    int rowWords_ = 0;
    Word lastWordCells_ = 0;  ///< the bits of a row's last word that are cells, not wall
};

}  // namespace velmoria
