// The rules of the seven-day sign-in. The save holds only the number of claims and the date of the
// last, so a missed day never resets the cycle.
#pragma once

#include <string>
#include <string_view>

#include "engine/host/LocalDate.h"

namespace velmoria {

class Json;
class UserData;

namespace PortDailySign {

inline constexpr int Days = 7;
inline constexpr std::string_view CountKey = "dailySign.count";
inline constexpr std::string_view DateKey = "dailySign.date";

inline int DateStamp(LocalDate date) {
    return date.Number();
}

int Count(UserData& user);
/// Also true before the date of the last claim, so that turning the clock back earns nothing.
bool Claimed(UserData& user, LocalDate now);
/// 1 to 7: the day to claim, or the day just claimed.
int DisplayDay(UserData& user, LocalDate now);
/// The reward text of a day; empty without a row.
std::string RewardOf(const Json& table, int day);
/// Grants all of the day's reward and notes the claim in one save, or changes nothing.
bool TryClaim(UserData& user, const Json& table, LocalDate now, std::string& reward);

/// One line for each well-formed entry.
std::string Describe(std::string_view reward);
/// The address of the first entry's picture.
std::string Icon(std::string_view reward);

}  // namespace PortDailySign
}  // namespace velmoria
