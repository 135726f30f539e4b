// The framework's button: a click sound, a pulse, and handlers that receive the button's node.
// Template fields: "ani", "sound" and "originScale".
#pragma once

#include <any>

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/core/Multicast.h"

namespace velmoria {

class IButton : public Component, public ClickHandler, public HoverHandler {
public:
    using UIEventProxy = Delegate<Node&>;

    /// Replaces the handler of the previous `AddEvent`; those added to `OnClick` directly stay.
    void AddEvent(UIEventProxy handler);
    void setAni(bool isAni) { _ani = isAni; }
    virtual bool PlayClickSound() const { return _sound; }

    void OnPointerClick(const PointerEvent& eventData) override;
    void OnPointerEnter(const PointerEvent&) override { OnMouseEnter(GetNode()); }
    void OnPointerExit(const PointerEvent&) override { OnMouseExit(GetNode()); }
    void ReadFields(Fields& fields) override;

    /// The scale at rest.
    float originScale = 1;
    Multicast<Node&> OnClick;
    Multicast<Node&> OnMouseEnter;
    Multicast<Node&> OnMouseExit;
    /// Free for the button's owner.
    int customData = 0;
    std::any customObj;

protected:
    void OnDestroy() override;

private:
    void Pulse();

    bool _ani = true;
    bool _sound = false;
    UIEventProxy tmpProxy;
};

/// A button that always sounds.
class BaseButton : public IButton {
public:
    bool PlayClickSound() const override { return true; }
};

}  // namespace velmoria
