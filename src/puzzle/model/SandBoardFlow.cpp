// The flow pass, which is the game's hot loop.
//
// Rows are worked from the bottom up, so a grain that has just dropped is never looked at again in
// the same pass. While a row is worked the row below it only fills up, so a grain that is blocked
// when its word is examined stays blocked: the masks skip exactly the cells that cannot move.
#include <algorithm>
#include <bit>
#include <utility>

#include "puzzle/data/SandPalette.h"
#include "puzzle/model/SandBoard.h"

namespace velmoria {

void SandBoard::FlowSand() {
    const int lowest = std::min(height_ - 2, activeMaxRow);
    const int highest = std::max(0, activeMinRow);
    activeMinRow = height_;
    activeMaxRow = -1;
    for (int y = lowest; y >= highest; --y) {
        if (!HasLooseGrain(y)) continue;
        DropRow(y);
        activeMinRow = std::max(0, y - 1);
        activeMaxRow = std::max(activeMaxRow, std::min(height_ - 2, y + 1));
    }
    settled_ = activeMaxRow < 0;
    (settled_ ? SandSettled : Flowed).Raise();
}

// The grains of one word of row y that have an empty cell below them or diagonally below them.
inline SandBoard::Word SandBoard::LooseGrains(int y, int word) const {
    const Word* below = RowMask(y + 1) + word;
    const Word belowLeft = below[0] << 1 | below[-1] >> (WordBits - 1);
    const Word belowRight = below[0] >> 1 | below[1] << (WordBits - 1);
    const Word cells = word == rowWords_ - 1 ? lastWordCells_ : ~Word{0};
    return RowMask(y)[word] & cells & ~(below[0] & belowLeft & belowRight);
}

inline bool SandBoard::HasLooseGrain(int y) const {
    for (int word = 0; word < rowWords_; ++word) {
        if (LooseGrains(y, word) != 0) return true;
    }
    return false;
}

// Each half is worked from its wall toward the middle, and its grains slide inward first.
inline void SandBoard::DropRow(int y) {
    const int half = width_ / 2;
    const int middleWord = half / WordBits;
    const Word leftOfMiddle = Bit(half) - 1;
    for (int word = 0; word <= middleWord; ++word) {
        const Word pending = word == middleWord ? leftOfMiddle : ~Word{0};
        while (const Word loose = LooseGrains(y, word) & pending) {
            Drop(word * WordBits + std::countr_zero(loose), y, +1);
        }
    }
    for (int word = rowWords_ - 1; word >= middleWord; --word) {
        const Word pending = word == middleWord ? ~leftOfMiddle : ~Word{0};
        while (const Word loose = LooseGrains(y, word) & pending) {
            Drop(word * WordBits + WordBits - 1 - std::countl_zero(loose), y, -1);
        }
    }
}

// Moves a grain that is known to be loose.
inline void SandBoard::Drop(int x, int y, int inward) {
    const Word* below = RowMask(y + 1);
    const auto isFree = [below](int column) {
        return (below[column >> WordShift] & Bit(column)) == 0;
    };
    Swap(x, y, isFree(x) ? x : isFree(x + inward) ? x + inward : x - inward);
}

// A grain changes places with the empty cell at `toX` in the row below.
inline void SandBoard::Swap(int x, int y, int toX) {
    RowMask(y)[x >> WordShift] &= ~Bit(x);
    RowMask(y + 1)[toX >> WordShift] |= Bit(toX);

    const std::size_t from = Index(x, y);
    const std::size_t to = Index(toX, y + 1);
    flags_[to] = std::exchange(flags_[from], EmptyFlag);
    colors_[to] = std::exchange(colors_[from], SandPalette::Empty);
    ++version_;
}

}  // namespace velmoria
