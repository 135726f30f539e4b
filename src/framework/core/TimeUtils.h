// The host's calendar clock, and texts for times and durations.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host/LocalDate.h"

namespace velmoria::TimeUtils {

/// Unix time.
std::int64_t GetTimeStampMilliSecond();
std::int64_t GetTimeBySecond();
std::int64_t GetTimeBySecond2();
/// Despite the name, a file time: intervals of 100 nanoseconds since 1601.
std::int64_t getCurrentTimeMs();

/// The local date "yyyy-MM-dd", followed by a blank.
std::string nowTime();
/// Whether a time in Unix seconds falls on today's local date.
bool IsToday(std::int64_t timestamp);
bool compareIsToday(std::int64_t timeS);
/// Counts both days. Throws `std::invalid_argument` when the current date is the earlier one.
int CalculateLoginDays(LocalDate firstLoginDate, LocalDate currentDate);

/// The local time "HH:mm" of a time in Unix seconds.
std::string FormatTime(std::int64_t unixTimestamp);
/// The local time "HH:mm" now.
std::string SecondToHourStr2();
/// "01:01:05" for 3665.
std::string SecondToHourStr(int seconds);
/// Within the hour: "01:05" for 3665.
std::string SecondToMinuteStr(int seconds);
/// With all the minutes: "61:05" for 3665.
std::string SecondToHours(int second_num);

}  // namespace velmoria::TimeUtils
