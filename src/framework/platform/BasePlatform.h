// What the game asks of the platform it runs on. AdsMgr is its only caller. `args` is passed
// through and never looked at; a leaderboard that cannot answer gives an empty text.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "framework/platform/Callbacks.h"

namespace velmoria {

/// Scores by leaderboard id.
using ScoreList = std::map<std::string, int>;

/// The names of the platforms.
struct Platform {
    static constexpr const char* EDITOR = "editor";
    static constexpr const char* GOOGLE = "Google";
    static constexpr const char* Ios = "ios";
};

// The methods without a body must be supplied by a platform. The ones with a body are optional
// features, and their defaults answer as a platform that lacks the feature: false, -1, no value or
// an error text.
class BasePlatform {
public:
    // A platform can be deleted through a pointer to this base.
    virtual ~BasePlatform() = default;

    virtual void InitSdk(const std::any& args, DoneCallback callback) = 0;
    virtual void DisplayBannerAd(const std::any& args, DoneCallback callback) = 0;
    virtual void ConcealBannerAd(const std::any& args, DoneCallback callback) = 0;
    virtual void DisplayInterstitialAd(const std::any& args, FlagCallback callback) = 0;
    virtual void DisplayRewardVideoAd(const std::any& args, ResultCallback callback) = 0;
    virtual void TrackEvent(const std::string& eventKey, const std::string& eventName) = 0;
    virtual void Shake() = 0;
    virtual void ShowRateBox(const std::string& rate) = 0;
    virtual void CheckLogin(FlagCallback callback) = 0;
    virtual void Login(FlagCallback callback) = 0;
    // Neither score method has a callback or a result, so the caller can't learn here whether the
    // scores arrived.
    virtual void SetScore(const std::string& key, int score) = 0;
    virtual void SetScoreList(const ScoreList& scores) = 0;
    virtual void OpenRank(const std::string& key) = 0;
    virtual void ExchangeCode(const std::string& code) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void GetRankData(const std::string& boardKey, TextCallback callback) = 0;
    virtual void GetMyRankData(const std::string& boardKey, TextCallback callback) = 0;
    virtual void ShowUserProfile(const std::string& key) = 0;

    virtual void OpenPersonalizedAd(const std::string& /*key*/) {}
    // No value means that no account id can be given, which differs from an account with an empty
    // id.
    virtual std::optional<std::string> GetCloudAccountId() { return std::nullopt; }
    virtual bool IsCloudConfigured() { return false; }
    // The default still answers, before it returns, so a caller that waits for the callback isn't
    // left hanging.
    virtual void UnlockAchievement(const std::string& /*id*/, FlagCallback callback) {
        Answer(callback, false);
    }
    virtual void IncrementAchievement(const std::string& /*id*/, int /*delta*/,
                                      int /*confirmedBaseline*/, FlagCallback callback) {
        Answer(callback, false);
    }
    // -1 lies outside the range of real step counts, so it can't be mistaken for 0 confirmed
    // steps.
    virtual int GetConfirmedAchievementSteps(const std::string& /*id*/) { return -1; }
    virtual bool IsAchievementConfigured() { return false; }
    // The text gives the reason for the failure as a code, not as words for the player.
    virtual void ShowAchievements(ResultCallback callback) {
        Answer(callback, false, "platform_unavailable");
    }

    std::string nativeCode;

protected:
    // Shared by the platforms so that the text sent to the host and the text written to the log
    // have the same form.
    static std::string ScoresAsJson(const ScoreList& scores);
};

}  // namespace velmoria
