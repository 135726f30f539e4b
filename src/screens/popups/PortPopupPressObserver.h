// Tells a revive popup when one of its graphics is pressed and let go.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "screens/popups/PortPopupUI.h"

namespace velmoria {

class PortPopupPressObserver : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override {
        if (Popup) Popup->BeginHold();
    }

    void OnPointerUp(const PointerEvent&) override {
        if (Popup) Popup->EndHold();
    }

    Ref<PortPopupUI> Popup;
};

}  // namespace velmoria
