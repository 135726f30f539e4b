// A control that reports clicks. One that is not interactable swallows them.
#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

namespace velmoria {

class Button : public Selectable, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Raise();
    }

    Event<> onClick;
};

}  // namespace velmoria
