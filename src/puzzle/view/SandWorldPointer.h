// Hands the clicks on the world image to the view that it shows.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "puzzle/view/SandWorldView.h"

namespace velmoria {

class SandWorldPointer : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        if (View) View->HandleScreenClick(event.position);
    }

    Ref<SandWorldView> View;
};

}  // namespace velmoria
