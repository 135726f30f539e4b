// Places the banner and the interstitials of the view it sits on. All views share the one banner:
// it shows while some view wants it and none is playing a video or an interstitial.
#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/UIID.h"

namespace velmoria {

class PortPopupAds : public Component {
public:
    /// The view has opened. A second call before `Hide` does nothing.
    void Show(UIID id);
    void Hide();
    /// Around a rewarded video.
    void Suspend();
    void Resume();

    /// For the start of a run.
    static void ResetSession();
    /// Tells the platform when the wish for a banner has changed.
    static void SyncBanner();

protected:
    void OnDisable() override { Hide(); }
    void OnDestroy() override { Hide(); }

private:
    void WantBanner();
    void ShowVictoryInterstitial();

    bool shown = false;
    /// Tells an interstitial's answer whether it is still about this showing of the view.
    int showGeneration = 0;
};

}  // namespace velmoria
