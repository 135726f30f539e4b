// A day of the player's calendar.
#pragma once

#include <cstdint>
#include <string>

namespace velmoria {

struct LocalDate {
    static LocalDate Today();
    static LocalDate At(std::int64_t utcMilliseconds);
    /// When the local day of that moment ends, also as UTC milliseconds.
    static std::int64_t NextMidnight(std::int64_t utcMilliseconds);

    /// "yyyy-MM-dd"
    std::string Text() const;
    /// yyyymmdd
    int Number() const { return year * 10000 + month * 100 + day; }

    bool operator==(const LocalDate&) const = default;

    int year;
    int month;
    int day;
};

}  // namespace velmoria
