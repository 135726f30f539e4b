// Meshes written as lists of turned, extruded and bent parts.
#pragma once

#include "engine/render/Mesh.h"

namespace velmoria {

class Json;

/// Builds the mesh that a ".mesh" file describes; docs/content.md has the format. Throws for a
/// description that makes no sense.
Mesh BuildMesh(const Json& description);

}  // namespace velmoria
