// Every modal dialog of the game. Its kind is the view id it was opened under, through
// `PortUIFlow::ShowPopup`, and it answers once: true for the kind's main action, false for every
// other way out. From then on its buttons do nothing. A missing node disables only what needs it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"
#include "framework/ui/BaseUI.h"
#include "shell/flow/PortPopupArgs.h"
#include "shell/flow/VictoryMultipliers.h"

namespace velmoria {

class PortPopupAds;
class PortPopupVisual;
class SkeletonGraphic;
class SkeletonPlayer;
class SkeletonRenderer;

class PortPopupUI : public BaseUI {
public:
    /// Takes a `PortPopupArgs`.
    void Init(const Args& list) override;
    void RefreshView(UIID id, UIID from, const std::function<void()>& callback,
                     const Args& list) override;
    void BeforeClose() override;

    /// Answers at once, and closes after the animation.
    void Finish(bool success);
    /// Plays one rewarded video at a time, and runs `success` when it was watched to its end.
    void VideoThen(int adId, std::function<void()> success);
    /// Multiplies a victory's coins, once, by the field that the pointer stands on now.
    void MultiplyVideo();
    /// The open animation has ended.
    void Shown();

    /// While the player holds a revive popup, it fades away to show the game behind it.
    void BeginHold();
    void EndHold();

protected:
    void Update() override;

private:
    static constexpr auto multipliers = VictoryMultipliers;

    void BindKind();
    void BindAnswer(std::string_view button, bool success);
    void BindVideo(std::string_view button, int adId);
    void BindLevelStart(std::string_view button);
    void MarkAnswered();
    void Report(bool success) const;

    // PortPopupUIOutcome.cpp
    void BindVictory();
    void BindFailure();
    void BindSubGameVictory();
    void BindSubGameFailure();
    void SwingMultiplier();
    void FillProgress();

    // PortPopupUIOffers.cpp
    void BindRevive();
    void BindSubGameRevive();
    void BindUseProps();
    void BindStamina();
    void ShowStaminaClock();
    void PulseButton(std::string_view button);
    void ObservePresses();
    void Peek();

    // PortPopupUINotices.cpp
    void BindSettings();
    void BindExitLevel();
    void BindReward();
    SkeletonPlayer* GuideAnimation() const;
    void FreezeGuide();
    void PlayGuide();

    // PortPopupUISubGames.cpp
    void BindSubGameEntry();
    Task<> BuildSubGameList(Node& content);
    void BindSubGameCard(Node& card, const Json& row);
    void EnterSubGame();

    PortPopupArgs args;
    bool delivered = false;
    bool adPending = false;
    bool multiplied = false;
    int multiply = multipliers.front();
    /// Unscaled seconds since the opening. It stands still while a video runs.
    float timer = 0;
    bool holding = false;
    bool fading = false;
    double holdStart = 0;
    /// The multiplier bar, whose first child swings over it.
    Ref<Node> pointer;
    Ref<PortPopupVisual> visual;
    Ref<PortPopupAds> popupAds;
    Ref<SkeletonGraphic> guideSpineGraphic;
    Ref<SkeletonRenderer> guideSpineAnimation;
    float guideSpineTimeScale = 1;
    /// The cards of the sub-game list.
    std::vector<Instance> dynamicItems;
    /// Counts the lists begun, so that one still loading stops when the popup is opened again.
    int listBuilds_ = 0;
    Tween pulse_;
};

}  // namespace velmoria
