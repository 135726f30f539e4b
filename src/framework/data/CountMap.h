// Counters by name, in the order they were first set, which is the order the save lists them in.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmoria {

class CountMap {
public:
    using Entry = std::pair<std::string, int>;

    CountMap() = default;
    CountMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    bool Contains(std::string_view key) const { return Find(key) != entries_.end(); }
    /// 0 when absent.
    int Get(std::string_view key) const {
        const auto entry = Find(key);
        return entry == entries_.end() ? 0 : entry->second;
    }
    void Set(std::string_view key, int value);
    /// Saturates.
    void Add(std::string_view key, int amount);
    void Clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const CountMap&) const = default;

private:
    std::vector<Entry>::const_iterator Find(std::string_view key) const {
        return std::ranges::find(entries_, key, &Entry::first);
    }

    std::vector<Entry> entries_;
};

}  // namespace velmoria
