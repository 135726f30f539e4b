/*
 * Decides by popup kind whether a banner or an interstitial goes with it. Instances enter
 * themselves into sets in one shared per-run record, and SyncBanner derives from those sets
 * whether the banner should be on. Hide takes the instance out of all three sets, also on disable
 * and destroy, so that a view that is gone cannot hold the banner on or off.
 */
#include "screens/popups/PortPopupAds.h"

#include <set>

#include "base/PerRun.h"
#include "framework/core/Constants.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdsMgr.h"

namespace velmoria {
namespace {

constexpr int FirstInterstitialLevel = 7;
constexpr int LevelsBetweenInterstitials = 3;

struct Banner {
    std::set<const PortPopupAds*> owners;
    std::set<const PortPopupAds*> suspended;
    std::set<const PortPopupAds*> interstitialPages;
    bool bannerRequested = false;
};

bool IsInterstitialDue(int passedLevels) {
    // True for 7, 10, 13 and so on. With 6 passed levels the first test fails, with 8 the
    // remainder is 1.
    return passedLevels >= FirstInterstitialLevel &&
           (passedLevels - FirstInterstitialLevel) % LevelsBetweenInterstitials == 0;
}

void ShowFirstFailureInterstitial() {
    int& count = Constants::Current().defeatAdCount;
    if (count != 0) return;
    // Counted before the request, and even without an ads manager, so there is one attempt until
    // ResetSession.
    count = 1;
    if (AdsMgr* ads = AdsMgr::Instance()) ads->DisplayInterstitialAd();
}

}  // namespace

void PortPopupAds::Show(UIID id) {
    if (shown) return;
    shown = true;
    ++showGeneration;
    switch (id) {
        case UIID::PanelVictory:
            if (IsInterstitialDue(User().PassLevelNum())) return ShowVictoryInterstitial();
            return WantBanner();
        case UIID::PanelFailure: WantBanner(); return ShowFirstFailureInterstitial();
        case UIID::PanelSettings:
        case UIID::PanelRank:
        case UIID::PanelUseProps:
        case UIID::PanelDailySign: return WantBanner();
        default: return;
    }
}

void PortPopupAds::WantBanner() {
    PerRun<Banner>().owners.insert(this);
    SyncBanner();
}

void PortPopupAds::ShowVictoryInterstitial() {
    // Entered before the request, so that the banner is concealed first. If the ad is displayed,
    // the entry stays until Hide and this showing gets no banner.
    PerRun<Banner>().interstitialPages.insert(this);
    SyncBanner();
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    const auto onAnswer = [this, generation = showGeneration](bool displayed) {
        // If the popup was hidden and shown again meanwhile, showGeneration went from, say, 1 to
        // 3, and the late answer must not touch the new showing.
        if (displayed || !shown || generation != showGeneration) return;
        PerRun<Banner>().interstitialPages.erase(this);
        WantBanner();
    };
    ads->DisplayInterstitialAdWithResult({}, TiedTo(*this, onAnswer));
}

void PortPopupAds::Hide() {
    shown = false;
    ++showGeneration;
    Banner& banner = PerRun<Banner>();
    banner.owners.erase(this);
    banner.suspended.erase(this);
    banner.interstitialPages.erase(this);
    SyncBanner();
}

void PortPopupAds::Suspend() {
    PerRun<Banner>().suspended.insert(this);
    SyncBanner();
}

void PortPopupAds::Resume() {
    PerRun<Banner>().suspended.erase(this);
    SyncBanner();
}

void PortPopupAds::ResetSession() {
    PerRun<Banner>() = {};
    Constants::Current().defeatAdCount = 0;
}

void PortPopupAds::SyncBanner() {
    Banner& banner = PerRun<Banner>();
    const bool wanted =
        !banner.owners.empty() && banner.suspended.empty() && banner.interstitialPages.empty();
    AdsMgr* ads = AdsMgr::Instance();
    // Without an ads manager bannerRequested stays as it was, so a later call tries again.
    if (wanted == banner.bannerRequested || !ads) return;
    banner.bannerRequested = wanted;
    wanted ? ads->DisplayBannerAd() : ads->ConcealBannerAd();
}

}  // namespace velmoria
