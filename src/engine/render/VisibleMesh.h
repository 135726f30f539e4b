// A renderer as one camera sees it in one frame.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/render/CameraView.h"
#include "engine/render/Footprint.h"
#include "engine/render/Shader.h"

namespace velmoria {

class Damage;
class MeshRenderer;
class Texture;

struct VisibleMesh {
    /// `shown` has a mesh and a material. `plain` stands in when it has no texture.
    VisibleMesh(const MeshRenderer& shown, const CameraView& view, const Texture& plain);

    /// Narrows the triangles that its own pass draws to its mesh's parts that touch `damage`:
    /// elsewhere, nothing can be drawn.
    void KeepTo(const Damage& damage, const CameraView& view);

    const MeshRenderer* renderer;
    const Mat4* toWorld;
    const Texture* texture;
    /// In the order in which its shader declares them.
    std::array<Vec4, Shader::MaxValues> values{};
    float depth = 0;
    Footprint footprint;
    /// A bit for each of the mesh's parts that its own pass draws.
    std::uint64_t parts = ~std::uint64_t{0};
    /// Pixels by which its lines and their rounding reach beyond the mesh.
    float margin = 0;
    /// Whether the camera's still layer holds it, so that its own pass need not draw it.
    bool still = false;
    /// Where the first opaque mesh of its kind comes among all that the camera sees, by depth and
    /// then by the order in which their renderers were made, which places the batch that it joins.
    std::pair<float, std::uint64_t> firstOfKind{};
};

}  // namespace velmoria
