// Scales a background, once, from the width it was drawn for to the width of the screen.
#pragma once

#include "engine/scene/Node.h"

namespace velmoria {

enum class AdapterType { Image, DragonBones };

class BgAdapter : public Component {
public:
    void ReadFields(Fields& fields) override;

    /// The node with the canvas scaler; the nearest one above when not set.
    Ref<Node> canvas;
    AdapterType type = AdapterType::Image;
    float _targetWidth = 480;

protected:
    void Start() override;
};

}  // namespace velmoria
