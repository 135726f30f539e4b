// The vertices of a DrawList, and its triangles sorted into draw calls.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Footprint.h"
#include "engine/render/Gpu.h"

namespace velmoria {

/// The cheapest shader for each purpose: on a software renderer every instruction shows.
enum class FlatShader : std::uint8_t { Colored, Textured, Tinted, Glyphs, MaskShape };

struct FlatVertex {
    Vec3 position;  ///< In clip space.
    Vec2 uv;
    Color32 color;  ///< Both colours are premultiplied.
    Color32 outline;
    Vec3 edges;  ///< Coverage is distance * x - y for a glyph's face, and - z with its outline.
};

/// What two sets of triangles must share to be drawn by one call.
struct FlatMaterial {
    FlatShader shader = FlatShader::Colored;
    const Texture* texture = nullptr;
    Sampling sampling = Sampling::Nearest;
    DrawState state;

    bool operator==(const FlatMaterial&) const = default;
};

class FlatBatches {
public:
    void Clear();
    /// Adds triangles whose `indices` count from `firstVertex`.
    void Add(const FlatMaterial& material, const PixelBounds& bounds, std::uint32_t firstVertex,
             std::span<const std::uint32_t> indices);
    /// Forgets the triangles added so far, but not the vertices.
    void DropTriangles() { count_ = 0; }
    /// `beforeCameraPictures`, if set, is called before each batch drawn from a picture that a
    /// camera draws into in this frame.
    void Draw(Gpu& gpu, const std::function<void()>& beforeCameraPictures = {});

    std::vector<FlatVertex> vertices;

private:
    struct Batch {
        FlatMaterial material;
        PixelBounds bounds{};
        std::vector<std::uint32_t> indices;
    };

    Batch& BatchFor(const FlatMaterial& material, const PixelBounds& bounds);

    std::vector<Batch> batches_;  ///< Those past `count_` keep their memory for the next frame.
    std::size_t count_ = 0;
    std::vector<std::uint32_t> indices_;
    GpuGeometry geometry_;
};

}  // namespace velmoria
