// Shows a mesh at its node. All that share a mesh, a shader and a texture are drawn by one call.
#pragma once

#include <memory>

#include "engine/render/Listed.h"
#include "engine/render/Material.h"

namespace velmoria {

class Mesh;

class MeshRenderer : public Listed<MeshRenderer> {
public:
    /// The renderer's own value, else its material's, else `fallback`.
    Vec4 Value(std::string_view name, Vec4 fallback) const;
    const Texture* MainTexture() const;

    void ReadFields(Fields& fields) override;

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    /// The per-renderer values.
    PropertyBlock properties;
    /// For whoever sets the values that a shadow pass reads.
    bool castShadows = false;
};

}  // namespace velmoria
