// The game's one entry to the platform's services: ads with their daily caps, analytics,
// vibration, login with the save's binding to a cloud account, leaderboards and achievements.
// Before InitSdk there is no platform, and every request fails through its callback.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "base/Event.h"
#include "framework/core/Singleton.h"
#include "framework/platform/BasePlatform.h"

namespace velmoria {

class AdsMgr : public Singleton<AdsMgr> {
public:
    static constexpr int InterstitialDailyLimit = 10;
    static constexpr int BannerDailyLimit = 15;
    static constexpr const char* AdLimitDateKey = "AdsMgr.DailyLimitDate";
    static constexpr const char* InterstitialDailyCountKey = "AdsMgr.InterstitialDailyCount";
    static constexpr const char* BannerDailyCountKey = "AdsMgr.BannerDailyCount";

    /// After a login's sync has succeeded.
    Event<> CloudSaveReady;

    /// Chooses the platform object and starts it.
    void InitSdk();
    void InitSdk(const std::any& args, DoneCallback callback);

    void DisplayBannerAd(const std::any& args = {}, DoneCallback callback = {});
    void ConcealBannerAd(const std::any& args = {}, DoneCallback callback = {});
    void DisplayInterstitialAdWithResult(const std::any& args, FlagCallback callback);
    void DisplayInterstitialAd(const std::any& args = {}, DoneCallback callback = {});
    /// A failure also opens a toast.
    void DisplayRewardVideoAd(const std::any& args, ResultCallback callback);

    /// Obeys the player's vibration switch.
    void Shake();
    void TrackEvent(const std::string& eventKey, const std::string& eventName,
                    bool onlyOnce = false);
    void ShowRateBox(int num);
    void ExchangeCode(const std::string& code);  ///< answered to AdHandler::exchangeCallback
    void OpenUrl(const std::string& url);
    void ShowUserProfile(const std::string& openId);
    void OpenPersonalizedAd();

    /// Silent and interactive. The answer comes once the save has been merged with the account's
    /// archive; it is true also when that failed or the save belongs to another account.
    void CheckLogin(FlagCallback callback) { Authenticate(false, std::move(callback)); }
    void Login(FlagCallback callback) { Authenticate(true, std::move(callback)); }
    /// The player's own upload, logging in first where needed. A failure comes with its code.
    void UploadCloudSave(ResultCallback callback);
    void InvalidateCloudSession();
    bool IsLoggedIn() const { return loggedIn_; }
    /// Empty unless the platform still reports the account that logged in.
    std::string CloudAccountId() const;
    bool IsCloudSaveReady() const;

    void SetScoreList(const ScoreList& scores);
    void SetScore(const std::string& key, int score);
    void OpenRank();
    /// The raw reply, empty when there is none. Without a key, of the total leaderboard.
    void GetRankData(TextCallback callback);
    void GetRankData(const std::string& boardKey, TextCallback callback);
    void GetMyRankData(TextCallback callback);
    void GetMyRankData(const std::string& boardKey, TextCallback callback);

    void UnlockAchievement(const std::string& id, FlagCallback callback = {});
    void IncrementAchievement(const std::string& id, int delta, FlagCallback callback);
    void Increment(const std::string& id, int step) { IncrementAchievement(id, step, {}); }
    bool TryGetConfirmedAchievementSteps(const std::string& id, int& steps);
    void ShowAchievements(ResultCallback callback = {});

private:
    static bool TryConsumeDailyAdQuota(const char* countKey, int limit);
    std::string PlatformAccountId() const;
    void Authenticate(bool interactive, FlagCallback callback);
    void AuthenticateEitherWay(FlagCallback callback);
    void OnLoginAnswered(bool loggedIn, const FlagCallback& finish);
    bool OnLoginSynced(const std::string& account, bool success);
    void UploadReadySave(const ResultCallback& callback);

    std::unique_ptr<BasePlatform> _curPlatform;
    std::string _cloudAccountId;
    bool loggedIn_ = false;
    bool _loginBusy = false;
    bool _achievementPageBusy = false;
};

}  // namespace velmoria
