/*
 * Tracks which pointer holds a control and tints its target graphic to match. Pointer events only
 * record the state; the late step compares the tint this calls for with the current goal and fades
 * towards it.
 */
#include "engine/ui/Selectable.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace velmoria {
namespace {

constexpr float FadeSeconds = 0.1f;

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // One group that is not interactable, on the node or any ancestor, blocks the control.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = UIComponents(*node).group;
        if (group && !group->interactable) return false;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets its plain colour back, and the new one joins the fade where it stands.
    if (target_) target_->tint = Color::White;
    target_ = graphic;
    if (target_) target_->tint = Lerp(fadeFrom_, fadeTo_, fade_);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // The first pointer holds the control until its release; others are ignored meanwhile.
    if (pressedBy_ || !IsInteractable()) return;
    pressedBy_ = event.pointerId;
    pointerInside_ = true;
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (pressedBy_ == event.pointerId) pressedBy_.reset();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    if (pressedBy_ == event.pointerId) pointerInside_ = true;
}

// Sliding off keeps the hold, so sliding back on restores the pressed look.
void Selectable::OnPointerExit(const PointerEvent& event) {
    if (pressedBy_ == event.pointerId) pointerInside_ = false;
}

void Selectable::ReadFields(Fields& fields) {
    fields.Read("interactable", interactable_);
    fields.Read("targetGraphic", target_);
    fields.Read("transition", transition, {{"none", Transition::None}, {"tint", Transition::Tint}});
    fields.Read("pressedColor", pressedColor);
    fields.Read("disabledColor", disabledColor);
}

void Selectable::Awake() {
    if (!target_) target_ = GetNode().Get<Graphic>();
}

void Selectable::OnDisable() {
    pressedBy_.reset();
    fadeFrom_ = fadeTo_ = Color::White;
    if (target_) target_->tint = Color::White;
}

void Selectable::LateUpdate() {
    const bool fresh = std::exchange(fresh_, false);
    if (const Color wanted = WantedTint(); wanted != fadeTo_) {
        // A fade cut short goes on from the mix it had reached, without a jump. In the first late
        // step both ends are equal, so the tint applies at once.
        fadeFrom_ = fresh ? wanted : Lerp(fadeFrom_, fadeTo_, fade_);
        fadeTo_ = wanted;
        fade_ = 0;
    }
    if (fade_ >= 1) return;
    // A frame of 0.02 s adds 0.2, so the fade takes about five such frames.
    fade_ += Time::UnscaledDelta() / FadeSeconds;
    if (target_) target_->tint = fade_ >= 1 ? fadeTo_ : Lerp(fadeFrom_, fadeTo_, fade_);
}

Color Selectable::WantedTint() const {
    if (transition == Transition::None) return Color::White;
    if (!interactable_) return disabledColor;
    return pressedBy_ && pointerInside_ ? pressedColor : Color::White;
}

}  // namespace velmoria
