// Seeds for games that should differ from run to run.
#pragma once

#include <cstdint>
#include <functional>

namespace velmoria {

/// Held in `PerRun`. The application points it at its host's clock; without one it is the system's.
struct SeedClock {
    std::function<std::uint64_t()> now;
};

/// `seed` itself, or a reading of the clock when it is negative.
std::uint64_t SeedOrClock(int seed);

}  // namespace velmoria
