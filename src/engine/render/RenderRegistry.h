// The renderer's part of the registries.
#pragma once

namespace velmoria {

/// Adds the loaders of pictures (as `Sprite`), meshes, shaders and materials, and the 3D
/// components.
void RegisterRendering();

}  // namespace velmoria
