/*
 * Fills a banner from one table row, slides it in and waits for a tap to slide it out again.
 * Control passes along the tweens: the end of the slide-in calls AwaitTap, a tap calls Hide, and
 * the end of the slide-out closes the view.
 */
#include "screens/level/PortNewElementHintUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/GuideTable.h"
#include "screens/level/Paragraph.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

constexpr float LineHeight = 35;
constexpr float HiddenX = -750;
constexpr float SlideSeconds = 0.5f;

}  // namespace

void PortNewElementHintUI::Init(const Args& list) {
    closing = false;
    Node& root = GetNode();
    const Json* row = ArgAt<Json>(list, 0);
    PortUIBinding::Text(root, "titleLabel", PortConfig::Str(row, "type_des"));
    if (Text* label = PortUIBinding::GetOrChild<Text>(PortUIBinding::Node(root, "hintLabel"))) {
        ShowParagraph(*label, PortConfig::Str(row, "des"), LineHeight);
    }
    PortSpriteBinding::Set(PortUIBinding::Node(root, "iconSpr", {"sprite"}),
                           GuideTable::IconAddress(row));

    root.rect.SetAnchoredPosition({HiddenX, 0});
    Tweens::AnchoredMoveX(root, 0, SlideSeconds)
        .SetEase(Ease::OutBack)
        .SetLink(*this)
        .OnComplete([this] { AwaitTap(); });
}

void PortNewElementHintUI::AwaitTap() {
    // Bound only once the banner has arrived, so that a tap cannot start a second tween on x
    // against the slide-in. The view's own root is the button, and its graphic must accept
    // raycasts for a tap to reach it.
    const Button* button = PortUIBinding::Click(GetNode(), GetNode().name, [this] { Hide(); });
    if (Graphic* target = button->TargetGraphic()) target->raycastTarget = true;
}

void PortNewElementHintUI::Hide() {
    // A second tap during the slide-out finds the flag set and does nothing.
    if (std::exchange(closing, true)) return;
    Tweens::AnchoredMoveX(GetNode(), HiddenX, SlideSeconds)
        .SetEase(Ease::InBack)
        .SetLink(*this)
        .OnComplete([this] { CloseUI(); });
}

}  // namespace velmoria
