/*
 * Converts UTC milliseconds to local calendar days by adding the host's offset and reading the sum
 * as if it were UTC. Clock and offset both come from Host::Current(), so a host must be set first.
 */
#include "engine/host/LocalDate.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/host/Host.h"

namespace velmoria {

LocalDate LocalDate::Today() {
    return At(Host::Current().UtcMilliseconds());
}

LocalDate LocalDate::At(std::int64_t utcMilliseconds) {
    using namespace std::chrono;
    // Floor, not truncation, keeps times before 1970 on the right day: -1 ms belongs to second -1,
    // not 0.
    const seconds local = floor<seconds>(milliseconds(utcMilliseconds)) +
                          seconds(Host::Current().UtcOffsetSeconds(utcMilliseconds));
    const year_month_day date{sys_days(floor<days>(local))};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::int64_t LocalDate::NextMidnight(std::int64_t utcMilliseconds) {
    using namespace std::chrono;
    const auto offsetAt = [](milliseconds utc) {
        return seconds(Host::Current().UtcOffsetSeconds(utc.count()));
    };
    const milliseconds now(utcMilliseconds);
    // At UTC+1, 22:30 UTC is 23:30 local; the next midnight goes back to 23:00 UTC.
    const milliseconds localMidnight = floor<days>(now + offsetAt(now)) + days(1);
    // The clocks may be changed before the day is over.
    return (localMidnight - offsetAt(localMidnight - offsetAt(now))).count();
}

std::string LocalDate::Text() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

}  // namespace velmoria
