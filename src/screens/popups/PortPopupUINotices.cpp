// The popups that ask or tell: the settings, leaving a level, a reward, the three-in-one guide.
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/host/Host.h"
#include "framework/audio/AudioMgr.h"
#include "screens/popups/PortPopupUI.h"
#include "screens/social/RewardText.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

constexpr std::size_t ShownIdLength = 8;

void BindSwitches(Node& root) {
    // Builds the handler of a sound switch from its setter. The value is stored first, because the
    // audio manager is then told to refresh from the settings. The shake switch concerns no sound
    // and only stores.
    const auto soundSetting = [](void (UserData::*store)(bool)) {
        return [store](bool on) {
            (User().*store)(on);
            if (AudioMgr* audio = AudioMgr::Instance()) audio->RefreshAudioSettings();
        };
    };
    PortUIBinding::Toggle(root, "musicToggle", User().GetMusic(), soundSetting(&UserData::SetMusic),
                          {"music"});
    PortUIBinding::Toggle(root, "effectToggle", User().GetSfx(), soundSetting(&UserData::SetSfx),
                          {"seffet"});
    PortUIBinding::Toggle(root, "shakeToggle", User().GetShake(),
                          [](bool on) { User().SetShake(on); }, {"shake"});
}

std::string Describe(const RewardEntry& entry) {
    const std::string name =
        PortConfig::Str(PortConfig::Get(PortConfig::Items, entry.itemId), "des");
    // A timed entry is worded by its minutes, as in X30分钟 for 30, and another by its amount, as in
    // X3 for 3.
    return entry.IsTimed() ? fmt::format("{}X{}分钟", name, entry.Minutes())
                           : fmt::format("{}X{}", name, entry.amount);
}

/// The container has one arrangement of pictures for each number of entries.
void ShowRewardPictures(const Node& container, int entries, const std::vector<int>& itemIds) {
    if (container.ChildCount() == 0) return;
    // Three entries pick the child at index 2. Zero entries are clamped to index 0, and more
    // entries than arrangements to the last one.
    Node& shown = container.Child(std::clamp(entries - 1, 0, container.ChildCount() - 1));
    for (Node& arrangement : container.Children()) arrangement.SetActive(&arrangement == &shown);
    // The shorter count wins: surplus ids get no picture, and surplus slots keep what they show.
    const int pictures = std::min(static_cast<int>(itemIds.size()), shown.ChildCount());
    for (int i = 0; i < pictures; ++i) PortSpriteBinding::Item(shown.Child(i), itemIds[i], true);
}

}  // namespace

void PortPopupUI::BindSettings() {
    Node& root = GetNode();
    const Host& host = Host::Current();
    // An id shorter than eight characters is shown whole, since substr stops at its end.
    PortUIBinding::Text(root, "uidLbl", "UID:" + host.DeviceId().substr(0, ShownIdLength));
    PortUIBinding::Text(root, "versionsLbl", "版本号：" + host.Version(), {"versionLbl"});
    BindSwitches(root);
    // This node and the next are switched off at every opening, whatever state the template gives
    // them.
    PortUIBinding::Active(root, "voiceToggle", false, {"voice"});
    PortUIBinding::Active(root, "gmPanel", false);
    BindAnswer("exitBtn", true);
    BindAnswer("continueBtn", false);
    if (const Node* exit = PortUIBinding::Node(root, "exitBtn")) {
        // The button's parent is switched, so whatever else sits in that holder goes with it when
        // isMain is set.
        exit->Parent()->SetActive(!args.isMain);
    }
}

void PortPopupUI::BindExitLevel() {
    BindAnswer("exitBtn", true);
    BindAnswer("continueBtn", false);
    const Node* content = PortUIBinding::Node(GetNode(), "content");
    if (content && content->ChildCount() > 0) {
        // The first child of content follows NeedsStamina as it stands at the opening.
        content->Child(0).SetActive(PortUIFlow::NeedsStamina());
    }
}

void PortPopupUI::BindReward() {
    const auto entries = ReadRewardText(args.rewardStr);
    std::vector<std::string> texts;
    std::vector<int> itemIds;
    for (const auto& entry : entries) {
        // An entry without a value adds neither text nor picture, but entries.size() below still
        // counts it when the arrangement is picked.
        if (!entry) continue;
        texts.push_back(Describe(*entry));
        itemIds.push_back(entry->itemId);
    }
    PortUIBinding::Text(GetNode(), "descLabel", fmt::format("{}", fmt::join(texts, ";")));
    if (const Node* container = PortUIBinding::Node(GetNode(), "container")) {
        ShowRewardPictures(*container, static_cast<int>(entries.size()), itemIds);
    }
}

// The spine may be drawn by either component. The graphic wins if both are found, and null means
// there is nothing to animate.
SkeletonPlayer* PortPopupUI::GuideAnimation() const {
    if (guideSpineGraphic) return &guideSpineGraphic->Player();
    return guideSpineAnimation ? &guideSpineAnimation->Player() : nullptr;
}

// With a speed of 1.5, the first call stores 1.5 and sets 0. A refresh before Shown finds 0 and
// leaves the stored 1.5 for PlayGuide.
void PortPopupUI::FreezeGuide() {
    Node* spine = PortUIBinding::Node(GetNode(), "spine");
    guideSpineGraphic = PortUIBinding::GetOrChild<SkeletonGraphic>(spine);
    guideSpineAnimation = PortUIBinding::GetOrChild<SkeletonRenderer>(spine);
    SkeletonPlayer* player = GuideAnimation();
    // One that is refreshed while it opens is frozen already, and must not keep that as its speed.
    if (player && player->timeScale != 0) guideSpineTimeScale = std::exchange(player->timeScale, 0);
}

void PortPopupUI::PlayGuide() {
    SkeletonPlayer* player = GuideAnimation();
    if (!player) return;
    // FreezeGuide left the speed at 0, at which Play alone would show no movement.
    player->timeScale = guideSpineTimeScale;
    player->Play("hcpt", true);
}

}  // namespace velmoria
