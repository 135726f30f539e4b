// Scales a node while the button beside it is pressed, apart from the button's own click.
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace velmoria {

class Button;

class PeloraButtonScale : public Component, public PressHandler, public HoverHandler {
public:
    bool Interactable() const;
    /// Animates from the resting scale to the zoomed one.
    void ZoomUp();
    /// Ends the press and goes back to the resting scale at once.
    void ResetScale();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void ReadFields(Fields& fields) override;

    /// The node to scale; the button's own when not set.
    Ref<Node> target;
    float duration = 0.1f;
    float zoomScale = 1.2f;

protected:
    void OnEnable() override { BindTarget(); }
    void LateUpdate() override;
    void OnDisable() override { ResetScale(); }
    void OnDestroy() override { scaleTween.Kill(); }

private:
    void BindTarget();
    bool PressedBy(const PointerEvent& event) const;
    void AnimateScale(Vec2 destination, bool fromOriginal);
    void SnapToRest();

    Ref<Button> button;
    Ref<Node> boundTarget;
    Vec3 originalScale{1};
    Tween scaleTween;
    bool pressed = false;
    int pointerId = 0;
};

}  // namespace velmoria
