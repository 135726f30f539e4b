// The one door to the player's save. Every change is on the disk before it returns: settings are
// saved locally, progress also for the cloud. Sums saturate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "framework/data/BaseData.h"
#include "framework/data/UserRunData.h"

namespace velmoria {

/// The item ids of shop rows and reward texts.
struct SandItemId {
    static constexpr int Stamina = 2001;
    static constexpr int UnlimitedStamina = 3001;  ///< in seconds
    static constexpr int Remove = 4001;
    static constexpr int Refresh = 4002;
    static constexpr int Magnet = 4003;
    static constexpr int Gold = 5001;
    static constexpr int DoubleGold = 6001;  ///< in seconds

    /// Whether `UserData::AddSandItem` grants it: a table's row may name any id.
    static constexpr bool IsKnown(int itemId) {
        for (const int known :
             {Stamina, UnlimitedStamina, Remove, Refresh, Magnet, Gold, DoubleGold}) {
            if (itemId == known) return true;
        }
        return false;
    }
};

extern template class BaseData<UserRunData>;

class UserData final : public BaseData<UserRunData> {
public:
    /// After every SaveSand, and when the cloud copy has replaced the record.
    Event<> SandChanged;

    std::string ZSaveKey() const override { return "UserData"; }
    void SetZSaveKey(const std::string&) override {}
    UserRunData& GetRawData() { return GetData(); }
    std::string GetVersion();
    int GetAbType() { return GetData().abType; }

    bool GetSfx() { return GetData().sfx; }
    void SetSfx(bool val) { SetLocally(&UserRunData::sfx, val); }
    bool GetMusic() { return GetData().music; }
    void SetMusic(bool val) { SetLocally(&UserRunData::music, val); }
    bool GetShake() { return GetData().shake; }
    void SetShake(bool val) { SetLocally(&UserRunData::shake, val); }
    float GetSlide() { return GetData().slide; }
    void SetSlide(float val) { SetLocally(&UserRunData::slide, val); }

    int GetLevel() { return GetData().level; }
    int SetLevel(int val) { return SetForCloud(&UserRunData::level, val); }
    int AddLevel(int val) { return AddForCloud(&UserRunData::level, val); }
    int PassLevelNum();

    /// The live sand record: change its fields, then call SaveSand. Fetch it anew for every use
    /// and copy a list before waiting, because the cloud copy may replace the record.
    SandUserRunData& Sand() { return GetData().sand; }
    void SaveSand(bool cloud);
    void NotifySandDataRestored();
    /// UTC Unix milliseconds: the time base of stamina, boosts and the save's stamp.
    static std::int64_t SandNow();

    int Gold() { return Sand().gold; }
    void SetGold(int value);  ///< at least 0
    int Star() { return Sand().star; }
    void SetStar(int value);  ///< at least 0
    int GetProps(std::string_view type) { return Sand().props.Get(type); }
    void AddProps(std::string_view type, int count);  ///< a negative count takes away, down to 0
    int GetSandRecord(std::string_view key) { return Sand().guideRecord.Get(key); }
    void AddSandRecord(std::string_view key);
    bool HasCollect(int id);
    void AddCollect(int id);
    bool IsUnlimitedStamina() { return SandNow() < Sand().unlimitedStaminaEndTime; }
    bool IsDoubleGold() { return SandNow() < Sand().doubleGoldEndTime; }
    /// Starts regeneration when the value drops below the maximum and stops it at the maximum.
    void SetStamina(int value, int maximum);
    /// Grants the points regenerated since the running interval began.
    void RefreshStamina(int maximum, int recoverSeconds);
    void CompleteSandLevel(int nextId, int collectId, int rewardGold, bool refundStamina,
                           int staminaMax);
    /// Grants a SandItemId; any other id only saves.
    void AddSandItem(int itemId, int count, int staminaMax);
    /// The same without saving, for a caller that saves several changes as one. Not for stamina.
    void GrantSandItem(int itemId, int count);

    // Fields from the game's earlier versions.
    int GetLanguage() { return GetData().language; }
    void SetLanguage(int val) { SetLocally(&UserRunData::language, val); }
    int GetGuideStep() { return GetData().guideStep; }
    void addGuideStep(int val) { AddForCloud(&UserRunData::guideStep, val); }
    int GetTheme() { return GetData().theme; }
    void SetTheme(int val) { SetLocally(&UserRunData::theme, val); }
    int GetDayChallenge() { return GetData().challengeCount; }
    void SetDayChallenge(int val) { SetForCloud(&UserRunData::challengeCount, val); }
    int GetEraser() { return GetData().ereaser; }
    void AddEraser(int val) { AddForCloud(&UserRunData::ereaser, val); }
    int GetMagic() { return GetData().magic; }
    void AddMagic(int val) { AddForCloud(&UserRunData::magic, val); }
    int GetLight() { return GetData().light; }
    void AddLight(int val) { AddForCloud(&UserRunData::light, val); }
    int GetSongIndex() { return GetData().songIndex; }
    void SetSongIndex(int val) { SetLocally(&UserRunData::songIndex, val); }
    int GetEveryDay() { return GetData().everyDay; }
    void AddeveryDay();
    int GetClickType() { return GetData().clickType; }
    void SetClickType(int val) { SetLocally(&UserRunData::clickType, val); }
    int GetHearts();
    int GetHighestCombo() { return GetData().highestCombo; }
    void SetHighestCombo(int val) { SetLocally(&UserRunData::highestCombo, val); }
    bool GetPassRecord(int level);
    void SetPassRecord(int level);
    static int GetRandomNumber();  ///< 0 or 1
    void RestoreFromCloud(const std::optional<UserRunData>& cloudData);

protected:
    void InitData(bool isNew) override;
    void OnBeforeSave(bool syncToCloud) override;
    void OnCloudDataRestored() override { NotifySandDataRestored(); }
    UserRunData CreateData() override;
    bool ShouldUseCloudData(const UserRunData& localData, const UserRunData& cloudData,
                            bool localEmpty) const override;

private:
    template <class V>
    void SetLocally(V UserRunData::* field, V value) {
        GetData().*field = value;
        SaveData(false);
    }
    int SetForCloud(int UserRunData::* field, int value);
    int AddForCloud(int UserRunData::* field, int amount);
};

}  // namespace velmoria
