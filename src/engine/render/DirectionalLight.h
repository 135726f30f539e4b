// The sun: it shines along its node's z axis. Without one the light comes from straight above.
#pragma once

#include "base/Math.h"
#include "engine/render/Listed.h"

namespace velmoria {

class DirectionalLight : public Listed<DirectionalLight> {
public:
    /// The way to the light: its reversed forward direction.
    Vec3 ToLight() const;
};

}  // namespace velmoria
