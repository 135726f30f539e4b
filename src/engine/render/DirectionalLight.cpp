/*
 * Reads the direction from the node's transform on each call.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/scene/Node.h"

namespace velmoria {

Vec3 DirectionalLight::ToLight() const {
    return -GetNode().transform.Forward();
}

}  // namespace velmoria
