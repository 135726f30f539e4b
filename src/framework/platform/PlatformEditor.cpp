/*
 * Calls back before each method returns, with log lines in place of ads, tracking and score
 * uploads. Callers must therefore be ready for their callback to run inside their own request. A
 * code exchange has no callback and reports through AdHandler instead.
 */
#include "framework/platform/PlatformEditor.h"

#include "base/Log.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdHandler.h"

namespace velmoria {

void PlatformEditor::InitSdk(const std::any&, DoneCallback callback) {
    Answer(callback);
}

void PlatformEditor::DisplayBannerAd(const std::any&, DoneCallback callback) {
    Log::Info("bannerAd display");
    Answer(callback);
}

void PlatformEditor::ConcealBannerAd(const std::any&, DoneCallback callback) {
    Log::Info("bannerad hide");
    Answer(callback);
}

void PlatformEditor::DisplayInterstitialAd(const std::any&, FlagCallback callback) {
    Log::Info("----------------------------insert ad display------------------");
    Answer(callback, true);
}

void PlatformEditor::DisplayRewardVideoAd(const std::any&, ResultCallback callback) {
    // The logged word tells whether AdHandler is missing: "True" means that there is no instance.
    // It has no effect on the answer.
    Log::Info("reward video   {}", AdHandler::Instance() ? "False" : "True");
    Answer(callback, true, "");
}

// Here the version follows the name without a separator, so "start" and "1.2" are logged as
// "TrackEvent:start1.2".
void PlatformEditor::TrackEvent(const std::string&, const std::string& eventName) {
    Log::Info("TrackEvent:{}{}", eventName, User().GetVersion());
}

void PlatformEditor::SetScoreList(const ScoreList& scores) {
    Log::Info("[PlatformEditor] SetScoreList: {}", ScoresAsJson(scores));
}

// Every code is accepted, whatever its text. Without an AdHandler nothing happens.
void PlatformEditor::ExchangeCode(const std::string&) {
    if (AdHandler* receiver = AdHandler::Instance()) receiver->OnExchange("true");
}

void PlatformEditor::ShowUserProfile(const std::string& key) {
    Log::Info("[PlatformEditor] ShowUserProfile: {}", key);
}

void PlatformEditor::OpenPersonalizedAd(const std::string&) {
    Log::Info("[PlatformEditor] OpenPersonalizedAd");
}

void PlatformEditor::ShowAchievements(ResultCallback callback) {
    Answer(callback, false, "not_android");
}

}  // namespace velmoria
