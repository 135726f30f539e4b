// The lines along which a mesh turns away from a viewer, in the mesh's own space.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace velmoria {

class Contour {
public:
    /// Traces them anew, unless the mesh and the direction are those of the last call.
    void Trace(const Mesh& mesh, Vec3 toViewer);

    /// Their normals lie across the view, pointing out of the mesh.
    const std::vector<MeshVertex>& Points() const { return points_; }
    const std::vector<std::array<std::uint32_t, 2>>& Lines() const { return lines_; }

private:
    std::uint32_t Crossing(std::uint32_t front, std::uint32_t back);

    const Mesh* mesh_ = nullptr;
    Vec3 toViewer_{};
    std::vector<float> facing_;
    std::vector<MeshVertex> points_;
    std::vector<std::array<std::uint32_t, 2>> lines_;
    /// For each vertex that faces the viewer, its latest crossing: the far vertex and the point.
    std::vector<std::array<std::uint32_t, 2>> lastCrossing_;
};

}  // namespace velmoria
