#pragma once

#include <memory>

#include "engine/host/NativeBridge.h"
#include "framework/platform/BasePlatform.h"

namespace velmoria {

class AdHandler;

// Turns each operation into a static call on the host application's classes; the answers come
// back through AdHandler. docs/android-host.md lists what the host must provide. Without the host
// class, or without an AdHandler, a request fails through its callback.
class PlatformAndroid final : public BasePlatform {
public:
    PlatformAndroid();

    void InitSdk(const std::any& args, DoneCallback callback) override;
    void DisplayBannerAd(const std::any& args, DoneCallback callback) override;
    void ConcealBannerAd(const std::any& args, DoneCallback callback) override;
    void DisplayInterstitialAd(const std::any& args, FlagCallback callback) override;
    void DisplayRewardVideoAd(const std::any& args, ResultCallback callback) override;
    void TrackEvent(const std::string& eventKey, const std::string& eventName) override;
    void Shake() override { Call("Shake"); }
    void ShowRateBox(const std::string& rate) override { Call("ShowRateBox", {rate}); }
    void CheckLogin(FlagCallback callback) override;
    void Login(FlagCallback callback) override;
    void SetScore(const std::string& key, int score) override { Call("SetScore", {key, score}); }
    void SetScoreList(const ScoreList& scores) override;
    void OpenRank(const std::string& key) override { Call("OpenRank", {key}); }
    void ExchangeCode(const std::string& code) override { Call("ExchangeCode", {code}); }
    void OpenUrl(const std::string& url) override { Call("OpenUrl", {url}); }
    void GetRankData(const std::string& boardKey, TextCallback callback) override;
    void GetMyRankData(const std::string& boardKey, TextCallback callback) override;
    void ShowUserProfile(const std::string& key) override { Call("ShowUserProfile", {key}); }
    void OpenPersonalizedAd(const std::string& key) override { Call("OpenPersonalizedAd", {key}); }
    std::optional<std::string> GetCloudAccountId() override;
    bool IsCloudConfigured() override;
    void UnlockAchievement(const std::string& id, FlagCallback callback) override;
    void IncrementAchievement(const std::string& id, int delta, int confirmedBaseline,
                              FlagCallback callback) override;
    bool IsAchievementConfigured() override { return javaClass_ != nullptr; }
    void ShowAchievements(ResultCallback callback) override;

private:
    // Does nothing without the host class. A call with nothing to say sends one empty text.
    void Call(const char* method, const NativeArguments& arguments = {""});
    bool TryCall(const char* method, const NativeArguments& arguments = {""});
    AdHandler* Receiver() const;
    void AskLogin(const char* method, FlagCallback AdHandler::* slot, FlagCallback callback);
    void AskRank(const char* method, const std::string& boardKey, TextCallback AdHandler::* slot,
                 TextCallback callback);

    std::unique_ptr<NativeClass> javaClass_;
};

}  // namespace velmoria
