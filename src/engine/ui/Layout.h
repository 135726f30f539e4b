// A component that places or sizes rectangles once a frame, after all the late steps.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

class Layout : public Component {
public:
    virtual void Arrange() = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace velmoria
