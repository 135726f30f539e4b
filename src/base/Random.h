// Pseudo-random numbers from SplitMix64. The standard distributions differ between libraries; these
// are written out, so a seed gives the same numbers with every compiler.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace velmoria {

class Random {
public:
    explicit constexpr Random(std::uint64_t seed = 0) : state_(seed) {}

    constexpr std::uint64_t NextBits() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// From 0 up to but not including `end`; 0 when there is no such number.
    constexpr int Next(int end) { return Next(0, end); }

    /// From `first` up to but not including `end`; `first` when there is no such number.
    constexpr int Next(int first, int end) {
        if (end <= first) return first;
        const auto span = static_cast<std::uint64_t>(std::int64_t{end} - first);
        return static_cast<int>(first + static_cast<std::int64_t>((NextBits() >> 32) * span >> 32));
    }

    /// From 0 up to but not including 1.
    constexpr double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
    constexpr float NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

    constexpr float Range(float low, float high) { return low + (high - low) * NextFloat(); }

    /// Fisher-Yates, from the last element down.
    template <class Sequence>
    constexpr void Shuffle(Sequence& items) {
        using std::swap;
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
            swap(items[i], items[Next(i + 1)]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace velmoria
