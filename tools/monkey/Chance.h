#pragma once

#include <iterator>

#include "base/Random.h"

namespace velmoria {

inline bool OneIn(Random& random, int odds) {
    return random.Next(odds) == 0;
}

/// `items` must not be empty.
const auto& Pick(Random& random, const auto& items) {
    return items[random.Next(static_cast<int>(std::size(items)))];
}

}  // namespace velmoria
