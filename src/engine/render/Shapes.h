// The surfaces that meshes are put together from.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"

namespace velmoria {

/// Its quads may run either way round; the normals say where outside is.
struct Surface {
    std::vector<MeshVertex> vertices;
    std::vector<MeshQuad> quads;
};

/// `profile` (radius, height), running upwards on the outside, turned about the y axis.
Surface Turn(const Outline& profile, int segments);

/// A closed, counter-clockwise outline in the xy plane, made `depth` thick about z = 0, with its
/// edges rounded by `bevel`.
Surface Extrude(const Outline& outline, float depth, float bevel, float stepDegrees);

/// A round rod with round ends that follows `path` in the xy plane.
Surface Tube(const Outline& path, float radius, int segments);

}  // namespace velmoria
