#include "framework/ui/PeloraButtonScale.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace velmoria {

bool PeloraButtonScale::Interactable() const {
    return IsActiveAndEnabled() && button_ && button_->IsInteractable();
}

void PeloraButtonScale::ZoomUp() {
    AnimateScale(Vec2(originalScale_) * zoomScale, true);
}

void PeloraButtonScale::ResetScale() {
    pressed_ = false;
    SnapToRest();
}

void PeloraButtonScale::OnPointerDown(const PointerEvent& event) {
    BindTarget();
    if (pressed_ || !Interactable()) return;
    if (!scaleTween_.IsActive()) originalScale_ = boundTarget_->transform.LocalScale();
    pressed_ = true;
    pointerId_ = event.pointerId;
    ZoomUp();
}

void PeloraButtonScale::OnPointerUp(const PointerEvent& event) {
    if (!PressedBy(event)) return;
    pressed_ = false;
    Interactable() ? AnimateScale(originalScale_, false) : ResetScale();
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
    const bool busy = pressed_ || scaleTween_.IsActive();
    if (Interactable()) {
        // Between presses the scale is for other code to set.
        if (!busy) originalScale_ = boundTarget_->transform.LocalScale();
    } else if (busy) {
        ResetScale();
    }
}

void PeloraButtonScale::BindTarget() {
    // A screen may add the button only when it binds the click.
    if (!button_) button_ = GetNode().Get<Button>();
    Node& wanted = target ? *target : GetNode();
    if (boundTarget_ == &wanted) return;
    ResetScale();
    boundTarget_ = wanted;
    originalScale_ = wanted.transform.LocalScale();
}

bool PeloraButtonScale::PressedBy(const PointerEvent& event) const {
    return pressed_ && pointerId_ == event.pointerId;
}

void PeloraButtonScale::AnimateScale(Vec2 destination, bool fromOriginal) {
    fromOriginal ? SnapToRest() : scaleTween_.Kill();
    if (!boundTarget_) return;
    const Vec3 scale(destination, boundTarget_->transform.LocalScale().z);
    if (duration <= 0) {
        boundTarget_->transform.SetLocalScale(scale);
    } else {
        scaleTween_ = Tweens::Scale(*boundTarget_, scale, duration).SetEase(Ease::Linear);
    }
}

void PeloraButtonScale::SnapToRest() {
    scaleTween_.Kill();
    if (boundTarget_) boundTarget_->transform.SetLocalScale(originalScale_);
}

}  // namespace velmoria
