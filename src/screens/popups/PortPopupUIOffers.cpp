// The popups that offer something for a video: a revival, a prop, stamina.
#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "screens/Pulse.h"
#include "screens/popups/AdPlacement.h"
#include "screens/popups/PortPopupPressObserver.h"
#include "screens/popups/PortPopupUI.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/flow/StaminaDisplay.h"

namespace velmoria {
namespace {

constexpr int StaminaRefillId = 39;
constexpr float PulseSeconds = 1;
constexpr double HoldSeconds = 0.5;
constexpr float PeekFadeSeconds = 0.25f;

struct PropOffer {
    const char* title;
    const char* description;
    int itemId;
};

PropOffer OfferOf(std::string_view type) {
    if (type == "remove") return {"消除道具", "消除下方任意一个桶子", SandItemId::Remove};
    if (type == "refresh") return {"打乱道具", "所有桶子颜色进行随机变化", SandItemId::Refresh};
    // A type other than remove and refresh, an unknown one included, is offered as the magnet.
    return {"磁铁道具", "消除传送带上任意一个桶子", SandItemId::Magnet};
}

void FadeTo(Node& popup, float alpha) {
    auto& group = popup.GetOrAdd<CanvasGroup>();
    // Ending the running fade first lets a release halfway turn back from the alpha reached,
    // without two fades pulling at one value.
    Tweens::Kill(group);
    Tweens::Fade(group, alpha, PeekFadeSeconds).SetUnscaled();
}

}  // namespace

void PortPopupUI::BindRevive() {
    PortUIBinding::Text(GetNode(), "descLabel",
                        args.reviveType == 1
                            ? "<color=#884417>复活解锁一个空位</color>\n"
                              "<color=#fa4d00>并消除下方任意一个桶子</color>"
                            : "<color=#884417>复活并消除</color><color=#fa4d00>所有盒子</color>",
                        {"descRichText"});
    BindVideo("useBtn", args.adId);
    ObservePresses();
}

void PortPopupUI::BindSubGameRevive() {
    // An adId of 0 or less falls back to SubGameRevive, which is 3002.
    BindVideo("useBtn", args.adId > 0 ? args.adId : AdPlacement::SubGameRevive);
    ObservePresses();
    PulseButton("useBtn");
}

void PortPopupUI::BindUseProps() {
    Node& root = GetNode();
    const PropOffer offer = OfferOf(args.type);
    PortUIBinding::Text(root, "titleLabel", offer.title);
    PortUIBinding::Text(root, "descLabel", offer.description);
    PortSpriteBinding::Item(root, offer.itemId, true);

    const bool inStock = User().GetProps(args.type) > 0;
    // With stock the prop is paid from the save, without it by a video. The caller gets true
    // either way and cannot tell which.
    PortUIBinding::Active(root, "useBtn", inStock);
    PortUIBinding::Active(root, "videoBtn", !inStock);
    PortUIBinding::Text(PortUIBinding::Node(root, "videoBtn"), "label", "免费获得");
    PortUIBinding::Click(root, "useBtn", [this] {
        // Read again at the tap, since the stock may have changed since the opening and must not
        // drop below zero.
        if (User().GetProps(args.type) <= 0) return;
        User().AddProps(args.type, -1);
        Finish(true);
    });
    BindVideo("videoBtn", args.adId);
}

void PortPopupUI::BindStamina() {
    const int add = PortConfig::Constant(StaminaRefillId, 5);
    PortUIBinding::Text(
        GetNode(), "hintLabel",
        fmt::format("<color=#ffffff>是否</color><color=#fff000>增加{}点体力</color>", add),
        {"hinitRichText"});
    PortUIBinding::Click(GetNode(), "videoBtn", [this, add] {
        VideoThen(AdPlacement::Stamina, [this, add] {
            // Stamina is read when the video has ended, so points gained meanwhile count. With 3
            // left and an add of 5, SetStamina is given 8 together with the maximum.
            User().SetStamina(SaturatingAdd(User().Sand().stamina, add), PortConfig::StaminaMax());
            Finish(true);
        });
    });
    ShowStaminaClock();
    PulseButton("videoBtn");
}

void PortPopupUI::ShowStaminaClock() {
    // Must come first, so that both labels read a value that is up to date.
    PortUIFlow::RefreshStamina();
    PortUIBinding::Text(GetNode(), "staminaLabel", std::to_string(User().Sand().stamina),
                        {"quantityLabel"});
    PortUIBinding::Text(GetNode(), "timeLabel", StaminaDisplay::RecoveryClock());
}

void PortPopupUI::PulseButton(std::string_view button) {
    Node* node = PortUIBinding::Node(GetNode(), button);
    if (!node) return;
    // Init can run again on an open popup, and a second pulse would then work on the node beside
    // the first.
    pulse_.Kill();
    pulse_ = Pulse(*node, PulseSeconds, Ease::OutQuad, Ease::OutQuad).SetUnscaled().SetLink(*this);
}

void PortPopupUI::ObservePresses() {
    // A press goes to the graphic that was hit, so each one gets an observer. GetOrAdd keeps a
    // refreshed popup from reporting a press twice.
    for (const Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) {
        graphic->GetNode().GetOrAdd<PortPopupPressObserver>().Popup = this;
    }
}

void PortPopupUI::BeginHold() {
    holding = true;
    holdStart = Time::UnscaledNow();
}

void PortPopupUI::Peek() {
    // A press at 10.0 s starts the fade in the first frame at or after 10.5 s, and fading keeps
    // later frames from starting it anew.
    if (!holding || fading || Time::UnscaledNow() - holdStart < HoldSeconds) return;
    fading = true;
    FadeTo(GetNode(), 0);
}

void PortPopupUI::EndHold() {
    holding = false;
    // A press let go before the half second is up has not set fading, so a plain tap on a button
    // causes no fade.
    if (std::exchange(fading, false)) FadeTo(GetNode(), 1);
}

}  // namespace velmoria
