/*
 * Derives clock readings from the host's UTC milliseconds and formats times of day and durations.
 * Seconds, milliseconds and 100-nanosecond ticks all travel as plain integers, so a caller has to
 * match the unit each function expects.
 */
#include "framework/core/TimeUtils.h"

#include <chrono>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/host/Host.h"

namespace velmoria::TimeUtils {
namespace {

using namespace std::chrono;

// The host takes milliseconds and is asked for the offset at the given instant, not the present
// one.
local_seconds LocalTime(std::int64_t unixSeconds) {
    return local_seconds(
        seconds(unixSeconds + Host::Current().UtcOffsetSeconds(unixSeconds * 1000)));
}

sys_days DayOf(LocalDate date) {
    return year(date.year) / date.month / date.day;
}

}  // namespace

std::int64_t GetTimeStampMilliSecond() {
    return Host::Current().UtcMilliseconds();
}

std::int64_t GetTimeBySecond() {
    return GetTimeStampMilliSecond() / 1000;
}

std::int64_t GetTimeBySecond2() {
    return GetTimeBySecond();
}

std::int64_t getCurrentTimeMs() {
    using FileTicks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const sys_time<milliseconds> now{milliseconds(GetTimeStampMilliSecond())};
    // Unix time 0 gives 116444736000000000, and each further millisecond adds 10000.
    return FileTicks(now - sys_days(1601y / January / 1)).count();
}

std::string nowTime() {
    return LocalDate::Today().Text() + " ";
}

bool IsToday(std::int64_t timestamp) {
    return LocalDate::At(timestamp * 1000) == LocalDate::Today();
}

bool compareIsToday(std::int64_t timeS) {
    return IsToday(timeS);
}

// Equal dates give 1, and 31 January to 1 February gives 2. Subtracting calendar days takes care
// of month lengths and leap years.
int CalculateLoginDays(LocalDate firstLoginDate, LocalDate currentDate) {
    const days passed = DayOf(currentDate) - DayOf(firstLoginDate);
    if (passed < days(0)) {
        throw std::invalid_argument("当前日期不能早于第一次登录日期。");
    }
    return static_cast<int>(passed.count()) + 1;
}

std::string FormatTime(std::int64_t unixTimestamp) {
    const local_seconds time = LocalTime(unixTimestamp);
    // Taking off the start of the local day leaves the time since midnight.
    const hh_mm_ss clock(time - floor<days>(time));
    return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

std::string SecondToHourStr2() {
    return FormatTime(GetTimeBySecond());
}

// For 7325, the hours are 2 and the remaining 125 seconds become "02:05", giving "02:02:05". Hours
// do not wrap at a day: 90000 gives "25:00:00".
std::string SecondToHourStr(int seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, SecondToMinuteStr(seconds));
}

std::string SecondToMinuteStr(int seconds) {
    return SecondToHours(seconds % 3600);
}

std::string SecondToHours(int second_num) {
    return fmt::format("{:02}:{:02}", second_num / 60, second_num % 60);
}

}  // namespace velmoria::TimeUtils
