/*
 * Carries a popup from its opening to its single answer. Init resets the state, binds the buttons
 * that fit uid and starts the visuals and ads. Taps lead to Finish, directly or after a video or a
 * level start. Finish and BeforeClose share the flag delivered, so whichever comes first reports
 * through args.result. Update runs the parts that move while the popup is open.
 */
#include "screens/popups/PortPopupUI.h"

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/popups/PortPopupAds.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/overlay/PortPopupVisual.h"
#include "shell/skin/BeachPopupSkin.h"

namespace velmoria {

void PortPopupUI::Init(const Args& list) {
    args = ArgOr<PortPopupArgs>(list, 0, {});
    pointer = nullptr;
    multiplied = delivered = adPending = false;
    timer = 0;
    // The guide is frozen before the opening starts; Shown sets it going when the animation has
    // ended.
    if (uid == UIID::PanelThreeInOneGuide) FreezeGuide();

    Node& root = GetNode();
    root.GetOrAdd<CanvasGroup>().interactable = true;
    popupAds = root.GetOrAdd<PortPopupAds>();
    visual = root.GetOrAdd<PortPopupVisual>();
    visual->Prepare([this] { Shown(); });

    BindAnswer("closeBtn", false);
    BindAnswer("backBtn", false);
    // Rounds down, so a progress of 0.999 reads 99% and not 100%.
    PortUIBinding::Text(root, "progressLabel",
                        fmt::format("<color=#ffffff>关卡进度</color><color=#fdfa00>{}%</color>",
                                    FloorToInt(args.progress * 100)),
                        {"levelProgressRichText"});
    BindKind();

    BeachPopupSkin::Apply(*this, args);
    popupAds->Show(uid);
}

void PortPopupUI::BindKind() {
    switch (uid) {
        case UIID::PanelSettings: return BindSettings();
        case UIID::PanelVictory: return BindVictory();
        case UIID::PanelFailure: return BindFailure();
        case UIID::PanelRevive: return BindRevive();
        case UIID::PanelUnlockSlot: return BindVideo("useBtn", args.adId);
        case UIID::PanelUseProps: return BindUseProps();
        case UIID::PanelStaminaDepleted: return BindStamina();
        case UIID::PanelExitLevel: return BindExitLevel();
        case UIID::PanelReward: return BindReward();
        case UIID::PanelThreeInOneGuide:
        case UIID::PanelNewElementHint: return BindAnswer("confirmBtn", true);
        case UIID::PanelSubGameEntry: return BindSubGameEntry();
        case UIID::PanelSubGameVictory: return BindSubGameVictory();
        case UIID::PanelSubGameFailure: return BindSubGameFailure();
        case UIID::PanelSubGameRevive: return BindSubGameRevive();
        default: return;
    }
}

void PortPopupUI::RefreshView(UIID id, UIID from, const std::function<void()>& callback,
                              const Args& list) {
    uid = id;
    fromId = from;
    // Init clears delivered and adPending, so the same popup can answer again under its new id.
    Init(list);
    if (callback) callback();
}

void PortPopupUI::Shown() {
    if (delivered) return;
    // Show ignores a repeat, so this counts only if the ads were hidden since Init.
    popupAds->Show(uid);
    if (uid == UIID::PanelThreeInOneGuide) PlayGuide();
}

void PortPopupUI::Update() {
    Peek();
    if (!adPending) timer += Time::UnscaledDelta();

    if (uid == UIID::PanelVictory && !multiplied) {
        SwingMultiplier();
    } else if (uid == UIID::PanelFailure || uid == UIID::PanelSubGameFailure) {
        FillProgress();
    } else if (uid == UIID::PanelStaminaDepleted && timer >= 1) {
        // Starting over makes the stamina clock refresh about once a second instead of every
        // frame.
        timer = 0;
        ShowStaminaClock();
    }
}

void PortPopupUI::BindAnswer(std::string_view button, bool success) {
    PortUIBinding::Click(GetNode(), button, [this, success] { Finish(success); });
}

void PortPopupUI::BindVideo(std::string_view button, int adId) {
    PortUIBinding::Click(GetNode(), button,
                         [this, adId] { VideoThen(adId, [this] { Finish(true); }); });
}

// The popup answers only when TryStart runs the callback; until then it stays open and unanswered.
void PortPopupUI::BindLevelStart(std::string_view button) {
    PortUIBinding::Click(GetNode(), button,
                         [this] { PortUIFlow::TryStart(TiedTo(*this, [this] { Finish(true); })); });
}

void PortPopupUI::VideoThen(int adId, std::function<void()> success) {
    if (adPending) return;
    adPending = true;
    popupAds->Suspend();
    PortUIFlow::RewardVideo(adId, TiedTo(*this, [this, success = std::move(success)](bool watched) {
                                // MarkAnswered has already taken an answered popup out of the
                                // banner sets, so nothing is left to resume.
                                if (delivered) return;
                                adPending = false;
                                // May call Finish, which sets delivered and hides the ads; hence
                                // the second test below. An unwatched video only gives the banner
                                // back and leaves the popup open for another try.
                                if (watched) success();
                                if (!delivered) popupAds->Resume();
                            }));
}

void PortPopupUI::Finish(bool success) {
    if (delivered) return;
    // Must come before CloseUI, or BeforeClose would find the popup unanswered and report false
    // ahead of the real result.
    MarkAnswered();
    if (visual) {
        visual->Hide([this] { CloseUI(); });
    } else {
        CloseUI();
    }
    Report(success);
}

void PortPopupUI::BeforeClose() {
    // Read before MarkAnswered sets it. It is false when the popup is closed without passing
    // through Finish, and the caller then still gets its one result.
    const bool answered = delivered;
    MarkAnswered();
    dynamicItems.clear();
    if (!answered) Report(false);
}

void PortPopupUI::MarkAnswered() {
    delivered = true;
    // A tap during the close animation would spend a prop, stamina or a video for nothing.
    GetNode().GetOrAdd<CanvasGroup>().interactable = false;
    if (popupAds) popupAds->Hide();
}

void PortPopupUI::Report(bool success) const {
    // A copy, because the callback may open this popup again with other arguments.
    if (const auto result = args.result) result(success);
}

}  // namespace velmoria
