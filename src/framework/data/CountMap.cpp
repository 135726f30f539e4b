/*
 * Writes counters by linear search: a known key changes in place and a new one is appended, which
 * keeps the first-set order.
 */
#include "framework/data/CountMap.h"

#include "base/Math.h"

namespace velmoria {

void CountMap::Set(std::string_view key, int value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) {
        entries_.emplace_back(key, value);
    } else {
        entry->second = value;
    }
}

void CountMap::Add(std::string_view key, int amount) {
    Set(key, SaturatingAdd(Get(key), amount));
}

}  // namespace velmoria
