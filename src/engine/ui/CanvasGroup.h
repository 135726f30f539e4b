// Fades, and shuts off from pointers, its node and everything below it.
#pragma once

#include "engine/ui/UIComponent.h"

namespace velmoria {

class CanvasGroup : public UIComponent {
public:
    void ReadFields(Fields& fields) override;

    float alpha = 1;
    /// When false, the controls below still take pointers but do not answer them.
    bool interactable = true;
    /// When false, pointers pass through to whatever lies behind.
    bool blocksRaycasts = true;

private:
    void EnterIn(UIComponents& components) final { components.group = this; }
};

}  // namespace velmoria
