/*
 * Works out which day of the cycle is due, grants its reward, and turns reward text into words and
 * a picture address. The day and the claimed state are both derived from a count and a date stamp
 * in the user's local record, which `TryClaim` writes together. Granting and showing read the same
 * text through `ReadRewardText`, but granting is strict where showing is lenient.
 */
#include "screens/social/PortDailySign.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Math.h"
#include "base/Text.h"
#include "framework/data/UserData.h"
#include "screens/social/RewardText.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

struct Prize {
    int itemId;
    std::string_view name;
    std::string_view icon;
};

constexpr Prize Coins{SandItemId::Gold, "金币", "jbi"};
constexpr Prize Magnet{SandItemId::Magnet, "磁铁", "magnet"};
constexpr Prize Prizes[] = {
    {SandItemId::UnlimitedStamina, "无限体力", "wxtl"},
    {SandItemId::Remove, "消除", "remove"},
    {SandItemId::Refresh, "换色", "refresh"},
    Magnet,
    Coins,
    {SandItemId::DoubleGold, "双倍金币", "jbi"},
};

/// An item that the sign-in cannot grant is shown as the magnet.
const Prize& PrizeOf(int itemId) {
    const auto* prize = std::ranges::find(Prizes, itemId, &Prize::itemId);
    return prize != std::end(Prizes) ? *prize : Magnet;
}

// `PrizeOf` answers the magnet for an unknown id, so comparing the ids tells a real match from
// that fallback.
bool CanGrant(const std::optional<RewardEntry>& entry) {
    return entry && entry->amount > 0 && PrizeOf(entry->itemId).itemId == entry->itemId;
}

}  // namespace

int PortDailySign::Count(UserData& user) {
    // A negative count becomes 0, because % keeps the sign and would give a day below 1: -3 % 7 +
    // 1 is -2.
    return std::max(0, user.Sand().localRecord.Get(CountKey));
}

bool PortDailySign::Claimed(UserData& user, LocalDate now) {
    return user.Sand().localRecord.Get(DateKey) >= DateStamp(now);
}

int PortDailySign::DisplayDay(UserData& user, LocalDate now) {
    const int count = Count(user);
    // A count of 7 gives 6 % 7 + 1 = 7 on the day of the claim and 7 % 7 + 1 = 1 once the next is
    // due.
    return (Claimed(user, now) ? std::max(1, count) - 1 : count) % Days + 1;
}

std::string PortDailySign::RewardOf(const Json& table, int day) {
    return PortConfig::Str(PortConfig::Get(table, day), "reward");
}

bool PortDailySign::TryClaim(UserData& user, const Json& table, LocalDate now,
                             std::string& reward) {
    reward.clear();
    if (Claimed(user, now)) return false;
    const std::string text = RewardOf(table, DisplayDay(user, now));
    const auto entries = ReadRewardText(text);
    // Checked before the first grant, so one unreadable or unknown entry refuses the whole day and
    // nothing has to be undone.
    if (!std::ranges::all_of(entries, CanGrant)) return false;

    for (const auto& entry : entries) user.GrantSandItem(entry->itemId, entry->amount);
    user.Sand().localRecord.Set(CountKey, SaturatingAdd(Count(user), 1));
    user.Sand().localRecord.Set(DateKey, DateStamp(now));
    reward = text;
    user.SaveSand(true);
    return true;
}

std::string PortDailySign::Describe(std::string_view reward) {
    std::string lines;
    for (const auto& entry : ReadRewardText(reward)) {
        if (!entry) continue;
        if (!lines.empty()) lines += '\n';
        const std::string_view name = PrizeOf(entry->itemId).name;
        lines += entry->IsTimed() ? fmt::format("{} {}分钟", name, entry->Minutes())
                                  : fmt::format("{} ×{}", name, entry->amount);
    }
    return lines;
}

std::string PortDailySign::Icon(std::string_view reward) {
    // "4001_2;5001_100" yields 4001. Text that does not start with a number gets the coin picture,
    // an unknown id the magnet's.
    const int itemId = ParseInt(reward.substr(0, reward.find('_'))).value_or(Coins.itemId);
    return fmt::format("{}uiSprites/items/{}.png", PortConfig::Raw, PrizeOf(itemId).icon);
}

}  // namespace velmoria
