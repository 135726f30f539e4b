/*
 * Forwards requests to the host by method name and turns host exceptions into failed answers. The
 * constructor looks up the main class once, and Call and Receiver both check that it was found.
 * Requests that are answered later leave their callback in a slot of AdHandler before the host is
 * called; the others answer from the outcome of the call itself. The two cloud queries look up
 * classes of their own and so don't depend on the main one.
 */
#include "framework/platform/PlatformAndroid.h"

#include <array>

#include "base/Log.h"
#include "engine/host/Host.h"
#include "framework/core/Settings.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdHandler.h"

namespace velmoria {
namespace {

// Indexed by the player's AbType: 0 gives "userA" and 3 gives "userD".
constexpr std::array AnalyticsGroups{"userA", "userB", "userC", "userD"};

std::unique_ptr<NativeClass> FindClass(const std::string& name) {
    return Host::Current().Bridge().FindClass(name);
}

}  // namespace

// A missing class doesn't stop construction: javaClass stays null, and later requests fail one by
// one.
PlatformAndroid::PlatformAndroid() {
    try {
        javaClass = FindClass(Settings::Current().HostClass("AdsMgr"));
    } catch (const NativeError&) {
        Log::Warning("[Android] Legacy ad/leaderboard plugin is not installed.");
    }
}

bool PlatformAndroid::Call(const char* method, const NativeArguments& arguments) {
    if (!javaClass) return false;
    try {
        javaClass->Call(method, arguments);
        return true;
    } catch (const NativeError&) {
        Log::Exception();
        return false;
    }
}

// The callback is stored before the host is called, so an answer that arrives during the call
// already finds it. The failure values must match the callback's parameters, as in false plus a
// text for a ResultCallback.
template <class Callback, class... Values>
void PlatformAndroid::Ask(const char* method, const std::string& argument,
                          Callback AdHandler::* slot, Callback callback, const Values&... failure) {
    AdHandler* receiver = Receiver();
    if (!receiver) return Answer(callback, failure...);
    receiver->*slot = std::move(callback);
    // The slot is emptied before the callback runs. A failed request is thus not answered a second
    // time, and a new request made inside the callback keeps the slot it has just filled.
    if (!Call(method, {argument})) Answer(std::exchange(receiver->*slot, nullptr), failure...);
}

// Without the host class no answer could arrive, so an existing AdHandler isn't handed out either.
AdHandler* PlatformAndroid::Receiver() const {
    return javaClass ? AdHandler::Instance() : nullptr;
}

// A DoneCallback carries no result, so it is called even when the host call failed. The same holds
// for both banner methods.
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
    // A filled slot means that an earlier interstitial still waits for its answer. The new request
    // gets false, and the earlier callback stays in place.
    if (!receiver || receiver->insertCallback) return Answer(callback, false);
    // Copied, not moved, because the catch block below still needs the callback to report the
    // failure.
    receiver->insertCallback = callback;
    try {
        javaClass->Call("ShowInsert", {""});
    } catch (const NativeError& error) {
        receiver->insertCallback = nullptr;
        Log::Warning("[Android] Interstitial unavailable: {}", error.what());
        Answer(callback, false);
    }
}

void PlatformAndroid::DisplayRewardVideoAd(const std::any&, ResultCallback callback) {
    Ask("ShowRewardVideo", "", &AdHandler::callback, std::move(callback), false,
        "ad_plugin_unavailable");
}

void PlatformAndroid::TrackEvent(const std::string& eventKey, const std::string& eventName) {
    const auto group = static_cast<std::size_t>(User().GetAbType());
    // A negative group would become a huge number in the cast above, so this one comparison
    // rejects both ends of the range. Such players send no event.
    if (group >= AnalyticsGroups.size()) return;
    // The version goes in front of the name: version "1.2" and event "start" give "1.2_start".
    Call("TrackEvent", {AnalyticsGroups[group], eventKey, User().GetVersion() + "_" + eventName});
}

void PlatformAndroid::CheckLogin(FlagCallback callback) {
    Ask("CheckLogin", "", &AdHandler::CheckLoginCallback, std::move(callback), false);
}

void PlatformAndroid::Login(FlagCallback callback) {
    Ask("Login", "", &AdHandler::LoginCallback, std::move(callback), false);
}

void PlatformAndroid::SetScoreList(const ScoreList& scores) {
    try {
        if (javaClass) javaClass->Call("SetScoreList", {ScoresAsJson(scores)});
    } catch (const NativeError& error) {
        Log::Warning("排行榜分数提交失败: {}", error.what());
    }
}

void PlatformAndroid::GetRankData(const std::string& boardKey, TextCallback callback) {
    Ask("GetRankData", boardKey, &AdHandler::rankCallback, std::move(callback), "");
}

void PlatformAndroid::GetMyRankData(const std::string& boardKey, TextCallback callback) {
    Ask("GetMyRankData", boardKey, &AdHandler::myRankCallback, std::move(callback), "");
}

// A null account object and a host that throws both end as no value, so the caller can't tell them
// apart.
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

// True means only that the host took the call without throwing, not that the unlocking was
// confirmed.
void PlatformAndroid::UnlockAchievement(const std::string& id, FlagCallback callback) {
    Answer(callback, Call("UnlockAchievement", {id}));
}

// The baseline is ignored. Only the delta is sent, as text: 3 becomes "3".
void PlatformAndroid::IncrementAchievement(const std::string& id, int delta, int,
                                           FlagCallback callback) {
    Answer(callback, Call("Increment", {id, std::to_string(delta)}));
}

void PlatformAndroid::ShowAchievements(ResultCallback callback) {
    const bool shown = Call("ShowAchievements");
    Answer(callback, shown, shown ? "" : "platform_unavailable");
}

}  // namespace velmoria
