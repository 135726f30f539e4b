// Clips everything below its node to the shape of the node's graphic, and hits to its rectangle.
// For a plain rectangle a RectMask is cheaper.
#pragma once

#include "engine/ui/UIComponent.h"

namespace velmoria {

class Mask : public UIComponent {
public:
    void ReadFields(Fields& fields) override;

    /// Whether the shape itself is drawn too.
    bool showGraphic = true;

private:
    void EnterIn(UIComponents& components) final { components.mask = this; }
};

}  // namespace velmoria
