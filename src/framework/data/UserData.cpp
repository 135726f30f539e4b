/*
 * Creates, dates and stamps the player's record and decides whether the cloud copy replaces it.
 * Setters change the live record from GetData and then call SaveData, whose argument tells whether
 * the change also goes to the cloud. The time stamp is renewed only by saves meant for the cloud,
 * and ShouldUseCloudData compares it when levels are equal.
 */
#include "framework/data/UserData.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/host/Host.h"
#include "engine/host/LocalDate.h"
#include "framework/core/Constants.h"
#include "framework/data/BaseDataImpl.h"
#include "framework/data/CloudSaveManager.h"

namespace velmoria {

template class BaseData<UserRunData>;

namespace {

constexpr int NewSaveHearts = 3;
constexpr int EveryDayCycle = 234;

}  // namespace

UserRunData UserData::CreateData() {
    Constants& constants = Constants::Current();
    constants.isNewuser = true;
    constants.heartNum = NewSaveHearts;

    UserRunData data;
    data.abType = GetRandomNumber();
    // The same count goes into the record and Constants, which GetHearts falls back to when the
    // record holds 0.
    data.heartNum = NewSaveHearts;
    data.version = constants.gameVersion;
    return data;
}

void UserData::InitData(bool) {
    UserRunData& data = GetData();
    const std::string today = LocalDate::Today().Text();
    if (data.last_date == today) return;
    // A new day clears the challenge count; a record with no date yet keeps its count and only
    // gets the date.
    if (!data.last_date.empty()) data.challengeCount = 0;
    data.last_date = today;
    SaveData(false);
}

void UserData::OnBeforeSave(bool syncToCloud) {
    if (!syncToCloud) return;
    UserRunData& data = GetData();
    data.sandSavedAtUnixMilliseconds = SandNow();
    // Once the sync has settled, a save for the cloud goes to the signed-in account's archive, and
    // the sync's own upload of a save bound to nobody yet does too. It names that account, so that
    // a download answered in another's turn can tell that it is not its own.
    const std::string account = CloudSaveManager::CurrentAccount();
    if (CloudSyncSucceeded() && !account.empty()) data.sandCloudAccountId = account;
}

// The higher level wins whatever the times: local level 12 stays against a later cloud save at
// level 10. With equal levels the cloud copy must be strictly newer, so a tie keeps the local one.
bool UserData::ShouldUseCloudData(const UserRunData& localData, const UserRunData& cloudData,
                                  bool localEmpty) const {
    if (localEmpty) return true;
    if (cloudData.level != localData.level) return cloudData.level > localData.level;
    return cloudData.sandSavedAtUnixMilliseconds > localData.sandSavedAtUnixMilliseconds;
}

void UserData::RestoreFromCloud(const std::optional<UserRunData>& cloudData) {
    if (!cloudData) return;
    GetData() = *cloudData;
    // The restored record may carry an earlier date, so the daily reset is applied to it before
    // the local save.
    InitData(false);
    SaveSand(false);
}

std::string UserData::GetVersion() {
    const std::string& version = GetData().version;
    return version.empty() ? UserRunData::DefaultVersion : version;
}

int UserData::PassLevelNum() {
    // Level 5 gives 4 passed; levels 1, 0 and below give 0.
    return std::max(1, GetData().level) - 1;
}

int UserData::SetForCloud(int UserRunData::* field, int value) {
    GetData().*field = value;
    SaveData(true);
    return value;
}

int UserData::AddForCloud(int UserRunData::* field, int amount) {
    return SetForCloud(field, SaturatingAdd(GetData().*field, amount));
}

void UserData::AddeveryDay() {
    const int next = SaturatingAdd(GetEveryDay(), 1);
    GetData().last_date = LocalDate::Today().Text();
    // The counter runs from 0 to 233: 232 becomes 233, and 233 goes back to 0.
    SetForCloud(&UserRunData::everyDay, next >= EveryDayCycle ? 0 : next);
}

int UserData::GetHearts() {
    const int hearts = GetData().heartNum;
    return hearts != 0 ? hearts : Constants::Current().heartNum;
}

bool UserData::GetPassRecord(int level) {
    return GetData().passRecord.Contains(std::to_string(level));
}

void UserData::SetPassRecord(int level) {
    // An existing entry keeps its value, but the save runs either way.
    if (!GetPassRecord(level)) GetData().passRecord.Set(std::to_string(level), 1);
    SaveData(true);
}

int UserData::GetRandomNumber() {
    return SharedRandom().Next(2);
}

}  // namespace velmoria
