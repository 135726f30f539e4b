// The component of the scene "Main", which hands over to the flow's start-up.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

class Main : public Component {
public:
    /// Null until the scene has started.
    static Main* Instance();

protected:
    void Start() override;
};

}  // namespace velmoria
