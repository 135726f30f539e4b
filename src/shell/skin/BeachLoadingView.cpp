/*
 * Places the mascot and its shadow whenever the view is enabled or its rect changes, and moves
 * them in Update by sines of unscaled time. Layout stores the resting height in mascotY, and
 * Update adds the bob to it, so a new layout takes effect without restarting the motion.
 */
#include "shell/skin/BeachLoadingView.h"

#include "engine/assets/Fields.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/IButton.h"
#include "shell/skin/BeachBackground.h"

namespace velmoria {
namespace {

constexpr float LargestMascot = 690;
constexpr float BobRadiansPerSecond = 2.2f;
constexpr float BobHeight = 11;
constexpr float SwayDegrees = 2;
/// The sway is slower than the bob, so that the two drift against each other.
constexpr float SwayRate = 0.65f;
constexpr float ShadowShrink = 0.045f;

}  // namespace

void BeachLoadingView::ReadFields(Fields& fields) {
    fields.Read("background", background);
    fields.Read("mascot", mascot);
    fields.Read("shadow", shadow);
    fields.Read("footer", footer);
    fields.Read("btnload", btnload);
    fields.Read("loadNode", loadNode);
    fields.Read("status", status);
}

void BeachLoadingView::SetLoadingState(bool loading, std::string message) {
    if (btnload) btnload->GetNode().SetActive(!loading);
    if (loadNode) loadNode->SetActive(loading);
    if (status) status->SetText(std::move(message));
}

float BeachLoadingView::SafeBottom() const {
    // Keeps the division below from a height of zero. An inset of 60 pixels on a screen 2400 high
    // becomes 30 in a view 1200 units high.
    if (Screen::Height() <= 0) return 0;
    return Screen::SafeArea().y * GetNode().rect.Height() / Screen::Size().y;
}

void BeachLoadingView::OnEnable() {
    // Restarts the sines at zero, so the mascot sets out from its resting place.
    started = Time::UnscaledNow();
    Layout();
}

void BeachLoadingView::Layout() {
    const Rect& area = GetNode().rect.Local();
    if (area.Empty()) return;
    if (background) BeachBackground::Cover(*background);

    // The tightest limit wins: an area of 750 by 1334 allows 690, 675 and about 734, so the mascot
    // is 675 wide.
    const float mascotSize = std::min({LargestMascot, area.width * 0.9f, area.height * 0.55f});
    mascotY = std::clamp(area.height * 0.065f, 70.0f, 100.0f);
    if (mascot) {
        mascot->rect.SetSize(Vec2(mascotSize));
        mascot->rect.SetAnchoredPosition({0, mascotY});
    }
    if (shadow) {
        shadow->rect.SetSize(mascotSize * Vec2(0.44f, 0.055f));
        shadow->rect.SetAnchoredPosition({0, mascotY - 0.46f * mascotSize});
    }
}

void BeachLoadingView::Update() {
    // The subtraction is done in double and only the small difference becomes a float, so a long
    // uptime does not make the motion coarse.
    const float t = static_cast<float>(Time::UnscaledNow() - started) * BobRadiansPerSecond;
    if (mascot) {
        mascot->rect.SetAnchoredPosition({0, mascotY + BobHeight * std::sin(t)});
        mascot->transform.SetLocalEuler({0, 0, SwayDegrees * std::sin(SwayRate * t)});
    }
    // Shares the bob's phase: the shadow is narrowest, at 0.955, when the mascot is highest.
    if (shadow) shadow->transform.SetLocalScale({1 - ShadowShrink * std::sin(t), 1, 1});
}

}  // namespace velmoria
