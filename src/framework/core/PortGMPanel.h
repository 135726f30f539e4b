// Marks the developer panel of a template, which hides as soon as it wakes.
#pragma once

#include "engine/scene/Node.h"

namespace velmoria {

class PortGMPanel : public Component {
protected:
    void Awake() override { GetNode().SetActive(false); }
};

}  // namespace velmoria
