/*
 * Passes the game's requests on to the one platform object that InitSdk chooses. A request with a
 * callback is answered here when it cannot be passed on; otherwise the callback travels with it.
 * Requests without a callback are dropped silently while there is no platform. Banners and
 * interstitials must first win a place in the daily quota, which lives in the key-value store,
 * while rewarded videos have none. Interstitials and rewarded videos wrap the callback to track an
 * event on success.
 */
#include "framework/platform/AdsMgr.h"

#include "base/Text.h"
#include "engine/host/Host.h"
#include "engine/host/LocalDate.h"
#include "engine/io/Store.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/PlatformAndroid.h"
#include "framework/platform/PlatformEditor.h"
#include "framework/platform/SandPlatformConfig.h"
#include "framework/ui/UIMgr.h"

namespace velmoria {

void AdsMgr::InitSdk() {
    if (Host::Current().IsAndroid()) {
        _curPlatform = std::make_unique<PlatformAndroid>();
    } else {
        _curPlatform = std::make_unique<PlatformEditor>();
    }
    // Needs the platform set above; without one the overload would answer at once and start
    // nothing.
    InitSdk({}, {});
}

void AdsMgr::InitSdk(const std::any& args, DoneCallback callback) {
    if (!_curPlatform) return Answer(callback);
    _curPlatform->InitSdk(args, std::move(callback));
}

// Counts requests passed on, not ads shown. With a limit of 10, a stored 9 becomes 10 and is
// allowed, and the next call is refused without a write.
bool AdsMgr::TryConsumeDailyAdQuota(const char* countKey, int limit) {
    KeyValueStore& store = Store();
    const int today = LocalDate::Today().Number();
    // A date that was never stored differs from today as well. Both counts share this one date, so
    // both are reset together; otherwise the other kind of ad would carry yesterday's count into
    // today.
    if (store.Int(AdLimitDateKey) != today) {
        store.SetInt(AdLimitDateKey, today);
        store.SetInt(InterstitialDailyCountKey, 0);
        store.SetInt(BannerDailyCountKey, 0);
    }
    const int count = store.Int(countKey).value_or(0);
    if (count >= limit) return false;
    store.SetInt(countKey, count + 1);
    store.Flush();
    return true;
}

void AdsMgr::DisplayBannerAd(const std::any& args, DoneCallback callback) {
    // The platform is tested first, so a request that cannot go out uses up no quota.
    if (!_curPlatform || !TryConsumeDailyAdQuota(BannerDailyCountKey, BannerDailyLimit)) {
        return Answer(callback);
    }
    _curPlatform->DisplayBannerAd(args, std::move(callback));
}

void AdsMgr::ConcealBannerAd(const std::any& args, DoneCallback callback) {
    if (!_curPlatform) return Answer(callback);
    _curPlatform->ConcealBannerAd(args, std::move(callback));
}

// A platform answers a request once: AdHandler empties the slot with the first message.
void AdsMgr::DisplayInterstitialAdWithResult(const std::any& args, FlagCallback callback) {
    if (!_curPlatform ||
        !TryConsumeDailyAdQuota(InterstitialDailyCountKey, InterstitialDailyLimit)) {
        return Answer(callback, false);
    }
    _curPlatform->DisplayInterstitialAd(args, [this, callback = std::move(callback)](bool shown) {
        if (shown) TrackEvent("insert", "insertTotal");
        Answer(callback, shown);
    });
}

void AdsMgr::DisplayInterstitialAd(const std::any& args, DoneCallback callback) {
    // Goes by way of the variant with a result, so the quota and the tracking hold here too; only
    // the flag is dropped.
    DisplayInterstitialAdWithResult(args,
                                    [callback = std::move(callback)](bool) { Answer(callback); });
}

void AdsMgr::DisplayRewardVideoAd(const std::any& args, ResultCallback callback) {
    // Also serves the case without a platform, so there too the caller gets a code and the player
    // a toast. The caller is answered before the event or the toast.
    auto onAnswer = [this, callback = std::move(callback)](bool ok, const std::string& error) {
        Answer(callback, ok, error);
        if (ok) {
            TrackEvent("video", "videoTotal");
        } else if (UIMgr* ui = UIMgr::Instance()) {
            ui->Toast({"暂无可用广告，请稍后再试"});
        }
    };
    if (!_curPlatform) return onAnswer(false, "platform_unavailable");
    _curPlatform->DisplayRewardVideoAd(args, std::move(onAnswer));
}

void AdsMgr::Shake() {
    if (_curPlatform && User().GetShake()) _curPlatform->Shake();
}

void AdsMgr::TrackEvent(const std::string& eventKey, const std::string& eventName, bool onlyOnce) {
    // Comes before the marker, so an event without a platform is not used up.
    if (!_curPlatform) return;
    if (onlyOnce) {
        // "video" and "videoTotal" make the marker "video_videoTotal". It is stored before the
        // event is sent, and from then on calls with onlyOnce skip that pair.
        const std::string marker = eventKey + "_" + eventName;
        if (Store().Text(marker) == "1") return;
        Store().SetText(marker, "1");
    }
    _curPlatform->TrackEvent(eventKey, eventName);
}

void AdsMgr::ShowRateBox(int num) {
    if (_curPlatform) _curPlatform->ShowRateBox(std::to_string(num));
}

void AdsMgr::ExchangeCode(const std::string& code) {
    if (_curPlatform) _curPlatform->ExchangeCode(code);
}

void AdsMgr::OpenUrl(const std::string& url) {
    if (_curPlatform) _curPlatform->OpenUrl(url);
}

void AdsMgr::ShowUserProfile(const std::string& openId) {
    if (_curPlatform) _curPlatform->ShowUserProfile(openId);
}

void AdsMgr::OpenPersonalizedAd() {
    if (_curPlatform) _curPlatform->OpenPersonalizedAd("");
}

void AdsMgr::SetScoreList(const ScoreList& scores) {
    if (_curPlatform) _curPlatform->SetScoreList(scores);
}

void AdsMgr::SetScore(const std::string& key, int score) {
    if (_curPlatform) _curPlatform->SetScore(key, score);
}

void AdsMgr::OpenRank() {
    // Without a leaderboard nothing opens, and the caller is not told.
    if (_curPlatform && SandPlatformConfig::HasLeaderboard()) {
        _curPlatform->OpenRank(SandPlatformConfig::TotalLeaderboardId());
    }
}

void AdsMgr::GetRankData(TextCallback callback) {
    GetRankData(SandPlatformConfig::TotalLeaderboardId(), std::move(callback));
}

void AdsMgr::GetRankData(const std::string& boardKey, TextCallback callback) {
    // A key of spaces counts as blank. The overload without a key ends here too, so a blank total
    // leaderboard id is answered with an empty text.
    if (!_curPlatform || Trim(boardKey).empty()) return Answer(callback, "");
    _curPlatform->GetRankData(boardKey, std::move(callback));
}

void AdsMgr::GetMyRankData(TextCallback callback) {
    GetMyRankData(SandPlatformConfig::TotalLeaderboardId(), std::move(callback));
}

void AdsMgr::GetMyRankData(const std::string& boardKey, TextCallback callback) {
    // The same rule as for GetRankData: an empty text is the answer when nothing can be asked.
    if (!_curPlatform || Trim(boardKey).empty()) return Answer(callback, "");
    _curPlatform->GetMyRankData(boardKey, std::move(callback));
}

}  // namespace velmoria
