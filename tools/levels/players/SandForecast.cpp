/*
 * Turns the picture into one stream of grains per bottom cell and lets demand eat from the
 * streams. The constructor walks the board once into a shared, constant array. Copies of a
 * forecast therefore duplicate only their cursors and bands, the parts that Drain changes.
 */
#include "levels/players/SandForecast.h"

#include <span>

#include "puzzle/model/SandTargetController.h"

namespace velmoria {

SandForecast::SandForecast(const SandTargetController& picture)
    : bandRows_(picture.Board->Height() - picture.Board->BandTop(picture.CheckRowCount())) {
    const SandBoard& board = *picture.Board;
    std::vector<std::uint8_t> grains;
    grains.reserve(board.Flags().size() + board.Width());
    for (int foot = 0; foot < board.Width(); ++foot) {
        next_.push_back(static_cast<int>(grains.size()));
        const int outward = foot < board.Width() / 2 ? -1 : 1;
        // On a board 10 wide, foot 3 runs left through columns 3 to 0 and foot 5 runs right
        // through 5 to 9.
        for (int x = foot, y = board.Height() - 1; y >= 0 && x >= 0 && x < board.Width();
             x += outward, --y) {
            const int color = board.GetFlag(x, y);
            if (color >= 0 && color < NoGrain) grains.push_back(static_cast<std::uint8_t>(color));
        }
        grains.push_back(NoGrain);
    }
    grains_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(grains));
    for (std::size_t stream = 0; stream < next_.size(); ++stream) {
        for (std::size_t row = 0; row < bandRows_; ++row) band_.push_back(Advance(stream));
    }
}

void SandForecast::Drain(Demand& demand) {
    for (std::size_t stream = 0; stream < next_.size(); ++stream) {
        for (std::uint8_t& grain : std::span(band_).subspan(stream * bandRows_, bandRows_)) {
            // NoGrain is one past the last colour, so it must be ruled out before `demand` is
            // indexed. A replacement grain may be wanted as well, hence the loop.
            while (grain != NoGrain && demand[grain] > 0) {
                --demand[grain];
                grain = Advance(stream);
            }
        }
    }
}

std::uint8_t SandForecast::Advance(std::size_t stream) {
    const std::uint8_t grain = (*grains_)[next_[stream]];
    if (grain != NoGrain) ++next_[stream];
    return grain;
}

}  // namespace velmoria
