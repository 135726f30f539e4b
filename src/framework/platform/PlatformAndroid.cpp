#include "framework/platform/PlatformAndroid.h"

#include <array>

#include "base/Log.h"
#include "engine/host/Host.h"
#include "framework/core/Settings.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdHandler.h"

namespace velmoria {
namespace {

constexpr std::array AnalyticsGroups{"userA", "userB", "userC", "userD"};

std::unique_ptr<NativeClass> FindClass(const std::string& name) {
    return Host::Current().Bridge().FindClass(name);
}

}  // namespace

PlatformAndroid::PlatformAndroid() {
    try {
        javaClass_ = FindClass(Settings::Current().HostClass("AdsMgr"));
    } catch (const NativeError&) {
        Log::Warning("[Android] Legacy ad/leaderboard plugin is not installed.");
    }
}

void PlatformAndroid::Call(const char* method, const NativeArguments& arguments) {
    if (javaClass_) javaClass_->Call(method, arguments);
}

bool PlatformAndroid::TryCall(const char* method, const NativeArguments& arguments) {
    try {
        Call(method, arguments);
        return javaClass_ != nullptr;
    } catch (const NativeError&) {
        return false;
    }
}

AdHandler* PlatformAndroid::Receiver() const {
    return javaClass_ ? AdHandler::Instance() : nullptr;
}

void PlatformAndroid::InitSdk(const std::any&, DoneCallback callback) {
    Call("InitSdk");
    Answer(callback);
}

void PlatformAndroid::DisplayBannerAd(const std::any&, DoneCallback callback) {
    Call("ShowBanner");
    Answer(callback);
}

void PlatformAndroid::ConcealBannerAd(const std::any&, DoneCallback callback) {
    Call("HideBanner");
    Answer(callback);
}

void PlatformAndroid::DisplayInterstitialAd(const std::any&, FlagCallback callback) {
    AdHandler* receiver = Receiver();
    if (!receiver || receiver->insertCallback) return Answer(callback, false);
    receiver->insertCallback = callback;
    try {
        Call("ShowInsert");
    } catch (const NativeError& error) {
        receiver->insertCallback = nullptr;
        Log::Warning("[Android] Interstitial unavailable: {}", error.what());
        Answer(callback, false);
    }
}

void PlatformAndroid::DisplayRewardVideoAd(const std::any&, ResultCallback callback) {
    AdHandler* receiver = Receiver();
    if (!receiver) return Answer(callback, false, "ad_plugin_unavailable");
    receiver->callback = std::move(callback);
    Call("ShowRewardVideo");
}

void PlatformAndroid::TrackEvent(const std::string& eventKey, const std::string& eventName) {
    const auto group = static_cast<std::size_t>(User().GetAbType());
    if (group >= AnalyticsGroups.size()) return;
    Call("TrackEvent", {AnalyticsGroups[group], eventKey, User().GetVersion() + "_" + eventName});
}

void PlatformAndroid::CheckLogin(FlagCallback callback) {
    AskLogin("CheckLogin", &AdHandler::CheckLoginCallback, std::move(callback));
}

void PlatformAndroid::Login(FlagCallback callback) {
    AskLogin("Login", &AdHandler::LoginCallback, std::move(callback));
}

void PlatformAndroid::AskLogin(const char* method, FlagCallback AdHandler::* slot,
                               FlagCallback callback) {
    AdHandler* receiver = Receiver();
    if (!receiver) return Answer(callback, false);
    receiver->*slot = std::move(callback);
    // Start-up waits for this answer: left open, it would lock the player out of the game.
    try {
        Call(method);
    } catch (const NativeError&) {
        Log::Exception();
        Answer(std::exchange(receiver->*slot, nullptr), false);
    }
}

void PlatformAndroid::SetScoreList(const ScoreList& scores) {
    try {
        Call("SetScoreList", {ScoresAsJson(scores)});
    } catch (const NativeError& error) {
        Log::Warning("排行榜分数提交失败: {}", error.what());
    }
}

void PlatformAndroid::GetRankData(const std::string& boardKey, TextCallback callback) {
    AskRank("GetRankData", boardKey, &AdHandler::rankCallback, std::move(callback));
}

void PlatformAndroid::GetMyRankData(const std::string& boardKey, TextCallback callback) {
    AskRank("GetMyRankData", boardKey, &AdHandler::myRankCallback, std::move(callback));
}

void PlatformAndroid::AskRank(const char* method, const std::string& boardKey,
                              TextCallback AdHandler::* slot, TextCallback callback) {
    AdHandler* receiver = Receiver();
    if (!receiver) return Answer(callback, "");
    receiver->*slot = std::move(callback);
    Call(method, {boardKey});
}

std::optional<std::string> PlatformAndroid::GetCloudAccountId() {
    try {
        const auto account =
            FindClass(Settings::Current().loginClass)->CallObject("getCurrentTapAccount");
        return account ? account->CallText("getOpenId") : std::nullopt;
    } catch (const NativeError&) {
        return std::nullopt;
    }
}

bool PlatformAndroid::IsCloudConfigured() {
    try {
        return FindClass(Settings::Current().HostClass("ADConfig"))->CallBool("isTapConfigured");
    } catch (const NativeError&) {
        return false;
    }
}

void PlatformAndroid::UnlockAchievement(const std::string& id, FlagCallback callback) {
    Answer(callback, TryCall("UnlockAchievement", {id}));
}

void PlatformAndroid::IncrementAchievement(const std::string& id, int delta, int,
                                           FlagCallback callback) {
    Answer(callback, TryCall("Increment", {id, std::to_string(delta)}));
}

void PlatformAndroid::ShowAchievements(ResultCallback callback) {
    const bool shown = TryCall("ShowAchievements");
    Answer(callback, shown, shown ? "" : "platform_unavailable");
}

}  // namespace velmoria
