/*
 * Reads a popup's settings from the binding records on its root, wraps its children once, and
 * tweens the wrapper's scale or the alpha of its CanvasGroup. `Prepare` has to come first, because
 * it makes the wrapper and the backdrop and reads the settings that `Hide` uses later. Opening and
 * closing both stop the running tweens before they start their own, so that the two do not compete
 * for one scale or alpha. The tweens run on unscaled time and are linked to the popup's node.
 */
#include "shell/overlay/PortPopupVisual.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/PeloraNodeBinding.h"

namespace velmoria {
namespace {

constexpr Vec3 Speck(0.01f, 0.01f, 1);
constexpr float SpringSeconds = 0.35f;
constexpr float BounceScale = 1.1f;
constexpr float BounceOutSeconds = 0.2f;
constexpr float BounceBackSeconds = 0.05f;
constexpr float FadeSeconds = 0.25f;

Tween ScaleEvenly(Node& node, float to, float seconds) {
    return Tweens::Scale(node, to, seconds).SetEase(Ease::Linear);
}

}  // namespace

void PortPopupVisual::Prepare(std::function<void()> shown) {
    const Backdrop settings = ReadSettings();
    if (!content) Wrap();
    backdrop->SetColor(settings.color);
    backdrop->raycastTarget = settings.blocksInput;
    // This is the root's own group. The one that the fade drives sits on the wrapper and is reset
    // below.
    if (auto* group = GetNode().Get<CanvasGroup>()) group->alpha = 1;

    // A popup that is shown again may have been left shrunk or transparent by its last closing.
    // Both values are restored, since each opening sets only the one it animates: a fade after a
    // shrink would otherwise play at scale 0.
    StopTweens();
    content->transform.SetLocalScale(1);
    // This also adds the group that the fade in `Open` dereferences without a check.
    content->GetOrAdd<CanvasGroup>().alpha = 1;
    Open(std::move(shown));
}

void PortPopupVisual::Hide(std::function<void()> done) {
    // A popup that was never prepared has nothing to animate either. In all three cases `done`
    // runs before this returns, and the backdrop keeps its colour.
    if (!content || !hideAnimation || animationType == Animation::None) {
        if (done) done();
        return;
    }
    StopTweens();
    // The dimming goes at once and only the content is animated. `raycastTarget` is left as it
    // was.
    backdrop->SetColor(Color::Clear);
    Tween closing = animationType == Animation::Fade
                        ? Tweens::Fade(content->GetOrAdd<CanvasGroup>(), 0, closeTime)
                        : ScaleEvenly(*content, 0, closeTime);
    closing.SetUnscaled().SetLink(GetNode()).OnComplete(std::move(done));
}

// A record counts when it has either key, and its absent keys take the defaults. If several
// records match, the last one decides the animation, the close time and the blocking. If none
// does, the member fields keep what they held before.
PortPopupVisual::Backdrop PortPopupVisual::ReadSettings() {
    Backdrop settings;
    for (const auto& component : GetNode().Components()) {
        const auto* binding = dynamic_cast<const PeloraNodeBinding*>(component.get());
        if (!binding) continue;
        for (const Json& record : binding->Records()) {
            if (!record.Find("animType") && !record.Find("bgColor")) continue;
            animationType =
                Animation{record["animType"].AsInt(static_cast<int>(Animation::Spring))};
            hideAnimation = record["hideAnim"].AsBool(true);
            closeTime = record["closeTime"].AsFloat(DefaultCloseTime);
            settings.blocksInput = record["blockInput"].AsBool(true);
            // Channels run from 0 to 255 and are scaled to 0 to 1, so the default alpha of 200
            // becomes about 0.78. A record without a colour object leaves the colour as it is.
            if (const Json& color = record["bgColor"]; color.IsObject()) {
                settings.color = Color{color["r"].AsFloat(), color["g"].AsFloat(),
                                       color["b"].AsFloat(), color["a"].AsFloat(DefaultAlpha)} *
                                 (1.0f / 255);
            }
        }
    }
    return settings;
}

// The wrapper is added as the last child, so moving child 0 into it until the wrapper itself is
// child 0 collects all the others. The backdrop is made after that, or it would be moved in too
// and would shrink with the content.
void PortPopupVisual::Wrap() {
    Node& root = GetNode();
    content = root.AddChild("PopupContent");
    Stretch(*content);
    while (content != &root.Child(0)) root.Child(0).SetParent(content.Get());

    Node& background = root.AddChild("PopupBackground");
    Stretch(background);
    background.SetAsFirstSibling();
    backdrop = background.Add<Image>();
}

// Scale tweens have the node as their target and fades have the group, so both must be killed.
void PortPopupVisual::StopTweens() {
    Tweens::Kill(*content);
    if (const auto* group = content->Get<CanvasGroup>()) Tweens::Kill(*group);
}

void PortPopupVisual::Open(std::function<void()> shown) {
    Tween opening;
    switch (animationType) {
        case Animation::Spring:
            content->transform.SetLocalScale(Speck);
            opening = Tweens::Scale(*content, 1, SpringSeconds).SetEase(Ease::OutBack);
            break;
        case Animation::Bounce:
            content->transform.SetLocalScale(Speck);
            // The explicit target lets `StopTweens` find the sequence as a whole. It grows to 1.1
            // in 0.2 seconds and settles at 1 in another 0.05.
            opening = Tweens::Sequence()
                          .Append(ScaleEvenly(*content, BounceScale, BounceOutSeconds))
                          .Append(ScaleEvenly(*content, 1, BounceBackSeconds))
                          .SetTarget(*content);
            break;
        case Animation::Fade:
            content->Get<CanvasGroup>()->alpha = 0;
            opening = Tweens::Fade(*content->Get<CanvasGroup>(), 1, FadeSeconds);
            break;
        // `Prepare` has already put the wrapper at full scale and alpha, so the popup is simply
        // there.
        default:
            if (shown) shown();
            return;
    }
    opening.SetUnscaled().SetLink(GetNode()).OnComplete(std::move(shown));
}

}  // namespace velmoria
