// A smooth surface, shared by std::shared_ptr.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/render/Gpu.h"

namespace velmoria {

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    /// The alpha is no transparency: it says how much of the material's texture replaces the
    /// colour.
    Color32 color{};
    Vec2 uv{};
    float gloss = 1;
};

/// Corners run clockwise seen from outside. A triangle repeats its last corner.
using MeshQuad = std::array<std::uint32_t, 4>;

/// A run of a mesh's triangle indices, and the box around their corners.
struct MeshPart {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Vec3 center{};
    Vec3 extents{};
};

class Mesh : public Object {
public:
    /// The first `inkedQuads` of the quads get an outline, where a material asks for one.
    Mesh(std::vector<MeshVertex> vertices, std::vector<MeshQuad> quads, std::size_t inkedQuads);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    std::span<const MeshQuad> InkedQuads() const { return {quads_.data(), inkedQuads_}; }
    const std::vector<std::uint32_t>& TriangleIndices() const { return indices_; }
    /// Its triangles, a few dozen to a part and at most 64 parts, so that a mesh of which little
    /// has to be drawn again can be drawn in part. A large mesh has them sorted by place.
    const std::vector<MeshPart>& Parts() const { return parts_; }

    /// Whether any part takes its colour from the material's texture.
    bool UsesTexture() const { return usesTexture_; }
    /// The box around all vertices.
    Vec3 Center() const { return (min_ + max_) * 0.5f; }
    Vec3 Extents() const { return (max_ - min_) * 0.5f; }

private:
    friend class MeshBatcher;

    std::vector<MeshVertex> vertices_;
    std::vector<MeshQuad> quads_;
    std::size_t inkedQuads_;
    std::vector<std::uint32_t> indices_;
    std::vector<MeshPart> parts_;
    bool usesTexture_ = false;
    Vec3 min_{};
    Vec3 max_{};
    mutable GpuGeometry geometry_;
};

}  // namespace velmoria
