/*
 * Looks a value or texture up in the renderer's own properties first, and in its material's, if it
 * has one, after that.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"

namespace velmoria {

Vec4 MeshRenderer::Value(std::string_view name, Vec4 fallback) const {
    const Vec4* value = properties.FindVector(name);
    if (!value && material) value = material->properties.FindVector(name);
    return value ? *value : fallback;
}

// A texture that is set to null counts as not set, so the material's shows; a vector of zeros does
// count as set.
const Texture* MeshRenderer::MainTexture() const {
    const Texture* own = properties.FindTexture(PropertyBlock::MainTexture);
    return own || !material ? own : material->properties.FindTexture(PropertyBlock::MainTexture);
}

void MeshRenderer::ReadFields(Fields& fields) {
    fields.Read("mesh", mesh);
    fields.Read("material", material);
    fields.Read("castShadows", castShadows);
}

}  // namespace velmoria
