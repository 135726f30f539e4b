// The operations of UserData on the sand record.
#include <algorithm>

#include "base/Log.h"
#include "base/Math.h"
#include "engine/host/Host.h"
#include "framework/data/UserData.h"

namespace velmoria {
namespace {

// Widens products to 64 bits: an int count of seconds times this value cannot overflow.
constexpr std::int64_t MillisecondsPerSecond = 1000;

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void AddTo(CountMap& props, std::string_view type, int count) {
    // A negative count takes props away but never below zero: 2 held and -5 added leaves 0.
    props.Set(type, std::max(0, SaturatingAdd(props.Get(type), count)));
}

// Time adds to a boost that is still running.
void Extend(std::int64_t& endTime, int seconds) {
    // A boost that has run out counts from now, not from its old end. With now at 100000, 30
    // seconds turn an end of 160000 into 190000, but an end of 40000 into 130000.
    endTime =
        SaturatingAdd(std::max(UserData::SandNow(), endTime), seconds * MillisecondsPerSecond);
}

}  // namespace

std::int64_t UserData::SandNow() {
    return Host::Current().UtcMilliseconds();
}

void UserData::SaveSand(bool cloud) {
    // Saving comes before the event, so listeners run after the record was handed over for saving.
    SaveData(cloud);
    SandChanged.Raise();
}

// A page that fails to redraw must not leave the login that restored the record half done.
void UserData::NotifySandDataRestored() {
    Guarded([this] { SandChanged.Raise(); });
}

void UserData::SetGold(int value) {
    Sand().gold = std::max(0, value);
    SaveSand(true);
}

void UserData::SetStar(int value) {
    Sand().star = std::max(0, value);
    SaveSand(true);
}

void UserData::AddProps(std::string_view type, int count) {
    AddTo(Sand().props, type, count);
    SaveSand(true);
}

void UserData::AddSandRecord(std::string_view key) {
    Sand().guideRecord.Add(key, 1);
    SaveSand(true);
}

bool UserData::HasCollect(int id) {
    return Contains(Sand().ownCollects, id);
}

void UserData::AddCollect(int id) {
    // An id already held returns before the save, so the list keeps no duplicates and no event is
    // raised for nothing.
    if (id <= 0 || HasCollect(id)) return;
    Sand().ownCollects.push_back(id);
    SaveSand(true);
}

// The maximum steers only the recovery clock and does not cap the value: 7 of 5 is stored as 7. At
// or above it the clock is cleared to 0. Falling below it starts the clock, while a change that
// stays below keeps the running one, so spending a point does not lose the time already waited.
void UserData::SetStamina(int value, int maximum) {
    SandUserRunData& sand = Sand();
    const int stamina = std::max(0, value);
    if (stamina >= maximum) {
        sand.staminaRecoverStartTime = 0;
    } else if (sand.stamina >= maximum || sand.staminaRecoverStartTime == 0) {
        sand.staminaRecoverStartTime = SandNow();
    }
    sand.stamina = stamina;
    SaveSand(true);
}

void UserData::RefreshStamina(int maximum, int recoverSeconds) {
    SandUserRunData& sand = Sand();
    if (sand.stamina >= maximum) return;
    // Below the maximum with no clock running, this call only starts the clock; points come from
    // later calls.
    if (sand.staminaRecoverStartTime == 0) {
        sand.staminaRecoverStartTime = SandNow();
        SaveSand(false);
        return;
    }
    const std::int64_t interval = std::max(1, recoverSeconds) * MillisecondsPerSecond;
    const std::int64_t elapsed = SaturatingSubtract(SandNow(), sand.staminaRecoverStartTime);
    // Whole intervals only, and no more than are missing. With 2 of 5 stamina, 600 seconds a point
    // and 1500 seconds passed, this gives min(2, 3) = 2 points. A clock set back gives none.
    const std::int64_t points = std::min(elapsed / interval, std::int64_t{maximum} - sand.stamina);
    if (points <= 0) return;
    // Moves by the intervals paid out, not to now, so the 300 seconds left over in that example
    // count towards the next point. It must precede SetStamina, which saves and clears the clock
    // when stamina is full.
    sand.staminaRecoverStartTime += points * interval;
    SetStamina(static_cast<int>(sand.stamina + points), maximum);
}

void UserData::CompleteSandLevel(int nextId, int collectId, int rewardGold, bool refundStamina,
                                 int staminaMax) {
    UserRunData& data = GetData();
    SandUserRunData& sand = data.sand;
    // Must run before curLevelId moves on, or the next level would be recorded as played.
    if (!Contains(sand.playedLevelIds, sand.curLevelId)) {
        sand.playedLevelIds.push_back(sand.curLevelId);
    }
    // Pushed directly, because AddCollect would save before the level and gold have changed. An id
    // of 0 or less means no collectible.
    if (collectId > 0 && !HasCollect(collectId)) sand.ownCollects.push_back(collectId);
    sand.straightWins = SaturatingAdd(sand.straightWins, 1);
    sand.curLevelId = nextId;
    sand.gold = SaturatingAdd(sand.gold, rewardGold);
    data.level = SaturatingAdd(data.level, 1);
    // Last, because it saves: neither the disk nor the cloud may ever hold half a win.
    if (refundStamina) SetStamina(SaturatingAdd(sand.stamina, 1), staminaMax);
    SaveSand(true);
}

void UserData::AddSandItem(int itemId, int count, int staminaMax) {
    if (itemId == SandItemId::Stamina) SetStamina(SaturatingAdd(Sand().stamina, count), staminaMax);
    GrantSandItem(itemId, count);
    SaveSand(true);
}

// Changes the record without saving, so the caller must save afterwards. For the two timed boosts
// the count is in seconds; an id with no case, stamina among them, changes nothing here.
void UserData::GrantSandItem(int itemId, int count) {
    SandUserRunData& sand = Sand();
    switch (itemId) {
        case SandItemId::UnlimitedStamina: Extend(sand.unlimitedStaminaEndTime, count); break;
        case SandItemId::Remove: AddTo(sand.props, "remove", count); break;
        case SandItemId::Refresh: AddTo(sand.props, "refresh", count); break;
        case SandItemId::Magnet: AddTo(sand.props, "magnet", count); break;
        case SandItemId::Gold: sand.gold = SaturatingAdd(sand.gold, count); break;
        case SandItemId::DoubleGold: Extend(sand.doubleGoldEndTime, count); break;
        default: break;
    }
}

}  // namespace velmoria
