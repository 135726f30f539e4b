// What all controls share: they can be switched off, and they tint a graphic while pressed.
#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace velmoria {

class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    enum class Transition { None, Tint };

    /// The control's own switch.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Whether it answers pointers: enabled, switched on, and not switched off by a canvas group.
    bool IsInteractable() const;

    /// The node's own graphic unless another is set.
    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void ReadFields(Fields& fields) override;

    Transition transition = Transition::Tint;
    Color pressedColor = Color::FromBytes(200, 200, 200);
    /// Shown for the control's own switch alone: a page that a group holds back while it fades in
    /// should not look out of order.
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);

protected:
    void Awake() override;
    void OnEnable() override { fresh_ = true; }
    void OnDisable() override;
    void LateUpdate() override;

private:
    Color WantedTint() const;

    Ref<Graphic> target_;
    bool interactable_ = true;
    std::optional<int> pressedBy_;
    bool pointerInside_ = false;

    /// Enabled since the last frame: it takes its tint without a fade.
    bool fresh_ = true;
    Color fadeFrom_ = Color::White;
    Color fadeTo_ = Color::White;
    float fade_ = 1;
};

}  // namespace velmoria
