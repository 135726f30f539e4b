// A quick guess at which sand will come within reach, cheap enough to be searched over.
//
// A hole in the bottom row is filled from diagonally above, on the side of the nearer wall. So each
// bottom cell is fed by a stream of grains that runs up to the wall, and a stream stops once
// grains that nobody wants have filled its share of the absorb band. What comes down along the
// walls depends too much on timing to be counted on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/data/SandPalette.h"

namespace velmoria {

class SandTargetController;

class SandForecast {
public:
    /// Grains by colour id.
    using Demand = std::array<int, SandPalette::ColorCount>;

    explicit SandForecast(const SandTargetController& picture);

    /// Takes all the wanted sand that comes within reach, and leaves in `demand` what did not.
    void Drain(Demand& demand);

private:
    static constexpr std::uint8_t NoGrain = SandPalette::ColorCount;

    std::uint8_t Advance(std::size_t stream);

    std::shared_ptr<const std::vector<std::uint8_t>> grains_;  // the streams, each ended by NoGrain
    std::vector<int> next_;                                    // per stream, an index into grains_
    std::vector<std::uint8_t> band_;                           // per stream, bandRows_ grains
    std::size_t bandRows_;
};

}  // namespace velmoria
