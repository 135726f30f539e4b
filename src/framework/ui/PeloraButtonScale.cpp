/*
 * Follows one pointer's press and moves the bound node between a remembered resting scale and a
 * zoomed one. Release animates back; leaving snaps back but keeps the press, so that coming back
 * zooms again. Each late update rebinds the node if the target has changed, ends the press if the
 * button stops being interactable, and otherwise takes the idle scale as the new resting one.
 */
#include "framework/ui/PeloraButtonScale.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace velmoria {

bool PeloraButtonScale::Interactable() const {
    return IsActiveAndEnabled() && button && button->IsInteractable();
}

void PeloraButtonScale::ZoomUp() {
    AnimateScale(Vec2(originalScale) * zoomScale, true);
}

void PeloraButtonScale::ResetScale() {
    pressed = false;
    SnapToRest();
}

void PeloraButtonScale::OnPointerDown(const PointerEvent& event) {
    BindTarget();
    // While one pointer holds the press, others are ignored; `pointerId` keeps their release from
    // ending it.
    if (pressed || !Interactable()) return;
    // During a tween the current scale is only an intermediate value, and taking it as the resting
    // one would make the node drift with quick presses.
    if (!scaleTween.IsActive()) originalScale = boundTarget->transform.LocalScale();
    pressed = true;
    pointerId = event.pointerId;
    ZoomUp();
}

void PeloraButtonScale::OnPointerUp(const PointerEvent& event) {
    if (!PressedBy(event)) return;
    pressed = false;
    Interactable() ? AnimateScale(originalScale, false) : ResetScale();
}

void PeloraButtonScale::OnPointerEnter(const PointerEvent& event) {
    if (PressedBy(event) && Interactable()) ZoomUp();
}

void PeloraButtonScale::OnPointerExit(const PointerEvent& event) {
    if (PressedBy(event)) SnapToRest();
}

void PeloraButtonScale::ReadFields(Fields& fields) {
    fields.Read("target", target);
    fields.Read("duration", duration);
    fields.Read("zoomScale", zoomScale);
}

void PeloraButtonScale::LateUpdate() {
    BindTarget();
    const bool busy = pressed || scaleTween.IsActive();
    if (Interactable()) {
        // Between presses the scale is for other code to set.
        if (!busy) originalScale = boundTarget->transform.LocalScale();
    } else if (busy) {
        ResetScale();
    }
}

void PeloraButtonScale::BindTarget() {
    // A screen may add the button only when it binds the click.
    if (!button) button = GetNode().Get<Button>();
    Node& wanted = target ? *target : GetNode();
    if (boundTarget == &wanted) return;
    // Must run while `boundTarget` is still the old node, so that it gets its own resting scale
    // back.
    ResetScale();
    boundTarget = wanted;
    originalScale = wanted.transform.LocalScale();
}

bool PeloraButtonScale::PressedBy(const PointerEvent& event) const {
    return pressed && pointerId == event.pointerId;
}

void PeloraButtonScale::AnimateScale(Vec2 destination, bool fromOriginal) {
    // A zoom starts from rest, so with a rest of 1 and a zoom of 1.2 it runs from 1 to 1.2 even if
    // the node was at 1.1. The way back starts from wherever the scale is.
    fromOriginal ? SnapToRest() : scaleTween.Kill();
    if (!boundTarget) return;
    const Vec3 scale(destination, boundTarget->transform.LocalScale().z);
    if (duration <= 0) {
        boundTarget->transform.SetLocalScale(scale);
    } else {
        scaleTween = Tweens::Scale(*boundTarget, scale, duration).SetEase(Ease::Linear);
    }
}

void PeloraButtonScale::SnapToRest() {
    scaleTween.Kill();
    if (boundTarget) boundTarget->transform.SetLocalScale(originalScale);
}

}  // namespace velmoria
