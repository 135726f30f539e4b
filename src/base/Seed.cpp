/*
 * Passes a seed of 0 or more through, else asks SeedClock, else counts system clock ticks.
 */
#include "base/Seed.h"

#include <chrono>

#include "base/PerRun.h"

namespace velmoria {

std::uint64_t SeedOrClock(int seed) {
    if (seed >= 0) return seed;
    if (const auto& now = PerRun<SeedClock>().now) return now();
    return std::chrono::system_clock::now().time_since_epoch().count();
}

}  // namespace velmoria
