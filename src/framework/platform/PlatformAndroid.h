// Turns each operation into a static call on the host application's classes; the answers come
// back through AdHandler. docs/android-host.md lists what the host must provide. Without the host
// class, or without an AdHandler, a request fails through its callback.
#pragma once

#include <memory>

#include "engine/host/NativeBridge.h"
#include "framework/platform/BasePlatform.h"

namespace velmoria {

class AdHandler;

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
    bool IsAchievementConfigured() override { return javaClass != nullptr; }
    void ShowAchievements(ResultCallback callback) override;

private:
    /// False without the host class, and when the host throws. That is logged and goes no further,
    /// because the caller may be halfway through the start-up or a step of the level. A call with
    /// nothing to say sends one empty text.
    bool Call(const char* method, const NativeArguments& arguments = {""});
    /// Leaves `callback` in its slot for the answer, or calls it with `failure` when none can come.
    template <class Callback, class... Values>
    void Ask(const char* method, const std::string& argument, Callback AdHandler::* slot,
             Callback callback, const Values&... failure);
    AdHandler* Receiver() const;

    std::unique_ptr<NativeClass> javaClass;
};

}  // namespace velmoria
