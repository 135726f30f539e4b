// A renderer as one camera sees it in one frame.
#pragma once

#include <array>

#include "engine/render/CameraView.h"
#include "engine/render/Footprint.h"
#include "engine/render/Shader.h"

namespace velmoria {

class MeshRenderer;
class Texture;

struct VisibleMesh {
    /// `shown` has a mesh and a material. `plain` stands in when it has no texture.
    VisibleMesh(const MeshRenderer& shown, const CameraView& view, const Texture& plain);

    const MeshRenderer* renderer;
    const Mat4* toWorld;
    const Texture* texture;
    /// In the order in which its shader declares them.
    std::array<Vec4, Shader::MaxValues> values{};
    float depth = 0;
    Footprint footprint;
};

}  // namespace velmoria
