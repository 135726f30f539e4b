// Empties a picture as a level does, on SandBoard or on PlainSandBoard: a bucket sweeps along the
// bottom rows, and after each mouthful the board is flushed and ticked.
#pragma once

#include <algorithm>

#include "base/Random.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {

template <class Board>
class SandFlowScript {
public:
    /// Fills the board with squares of six colours, `times` grains to a pixel.
    SandFlowScript(Board& board, int times) : board_(board), times_(times) {
        Random random(1);
        for (int y = 0; y < board.Height(); ++y) {
            for (int x = 0; x < board.Width(); ++x) {
                const int color = (x / (5 * times) + y / (5 * times)) % Colors;
                board.SetPixelColor(x, y, color, SandPalette::RandomShade(color, random));
                ++remaining_;
            }
        }
    }

    /// One frame; false once the board is empty.
    bool Step() {
        board_.Tick();
        const int color = frame_ / board_.Width() % Colors;
        if (const int taken = Extract(color, frame_++ % board_.Width())) {
            remaining_ -= taken;
            board_.DirectExecute(taken * 3 / 5);
        }
        return remaining_ > 0;
    }

private:
    static constexpr int Colors = 6;

    int Extract(int color, int right) {
        int taken = 0;
        for (int y = board_.Height() - 1; y >= std::max(0, board_.Height() - times_); --y) {
            for (int x = right; x >= std::max(0, right - 3 * times_) && taken < 7 * times_; --x) {
                if (board_.GetFlag(x, y) != color) continue;
                board_.ClearPixel(x, y);
                ++taken;
            }
        }
        return taken;
    }

    Board& board_;
    int times_;
    int frame_ = 0;
    int remaining_ = 0;
};

}  // namespace velmoria
