// Every platform but Android. It answers at once, so the whole game runs without a native side:
// ads and logins succeed, and there is no cloud, no leaderboard and no achievement.
#pragma once

#include "framework/platform/BasePlatform.h"

namespace velmoria {

class PlatformEditor final : public BasePlatform {
public:
    void InitSdk(const std::any& args, DoneCallback callback) override;
    void DisplayBannerAd(const std::any& args, DoneCallback callback) override;
    void ConcealBannerAd(const std::any& args, DoneCallback callback) override;
    void DisplayInterstitialAd(const std::any& args, FlagCallback callback) override;
    void DisplayRewardVideoAd(const std::any& args, ResultCallback callback) override;
    void TrackEvent(const std::string& eventKey, const std::string& eventName) override;
    void Shake() override {}
    void ShowRateBox(const std::string&) override {}
    void CheckLogin(FlagCallback callback) override { Answer(callback, true); }
    void Login(FlagCallback callback) override { Answer(callback, true); }
    void SetScore(const std::string&, int) override {}
    void SetScoreList(const ScoreList& scores) override;
    void OpenRank(const std::string&) override {}
    void ExchangeCode(const std::string& code) override;
    void OpenUrl(const std::string&) override {}
    void GetRankData(const std::string&, TextCallback callback) override { Answer(callback, ""); }
    void GetMyRankData(const std::string&, TextCallback callback) override { Answer(callback, ""); }
    void ShowUserProfile(const std::string& key) override;
    void OpenPersonalizedAd(const std::string& key) override;
    void ShowAchievements(ResultCallback callback) override;
};

}  // namespace velmoria
