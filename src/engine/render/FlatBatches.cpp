/*
 * Sorts triangles into batches that share a material, and draws each batch with one call. Callers
 * append to `vertices` themselves; Add stores only indices into it, and BatchFor picks the batch.
 * Draw uploads all vertices once, strings the batches' indices together in one buffer and walks
 * through it, so the order of the batches is the order of painting.
 */
#include "engine/render/FlatBatches.h"

#include <array>

#include "base/PerRun.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {
namespace {

constexpr std::size_t MaxLookBack = 24;
// Must follow the members of FlatVertex, which is uploaded as raw bytes: 12 + 8 + 4 + 4 + 12 = 40
// bytes a vertex.
constexpr std::array Attributes = {3, 2, VertexLayout::FourBytes, VertexLayout::FourBytes, 3};

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec3 aEdges;
out vec2 uv;
out vec4 color;
flat out vec4 outline;
flat out vec3 edges;
void main() {
    gl_Position = vec4(aPosition, 1.0);
    uv = aUv;
    color = aColor;
    outline = aOutline;
    edges = aEdges;
})";

GpuProgram FlatProgram(const char* name, const std::string& body) {
    return {name, VertexSource, R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec4 outline;
flat in vec3 edges;
out vec4 result;
void main() {)" + body + "}"};
}

// In the order of FlatShader.
struct FlatPrograms {
    // For glyphs, `covered` holds the face in x and the face with its outline in y. With edges (4,
    // 1.5, 1) a distance of 0.5 gives (0.5, 1): half face, half outline.
    std::array<GpuProgram, 5> programs = {
        FlatProgram("colored", "result = color;"),
        FlatProgram("textured", "result = texture(picture, uv);"),
        FlatProgram("tinted", "result = texture(picture, uv) * color;"),
        FlatProgram("glyphs", R"(
            vec2 covered = clamp(texture(picture, uv).r * edges.x - edges.yz, 0.0, 1.0);
            result = color * covered.x + outline * (covered.y - covered.x);)"),
        FlatProgram("mask shape", "if (texture(picture, uv).a < 0.5) discard; result = color;"),
    };
};

}  // namespace

void FlatBatches::Clear() {
    vertices.clear();
    count_ = 0;
}

void FlatBatches::Add(const FlatMaterial& material, const PixelBounds& bounds,
                      std::uint32_t firstVertex, std::span<const std::uint32_t> indices) {
    std::vector<std::uint32_t>& batch = BatchFor(material, bounds).indices;
    const std::size_t first = batch.size();
    batch.resize(first + indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) batch[first + i] = firstVertex + indices[i];
}

// Searches from the newest batch backwards. The reference holds only until the next call, which
// may make `batches_` grow.
FlatBatches::Batch& FlatBatches::BatchFor(const FlatMaterial& material, const PixelBounds& bounds) {
    for (std::size_t back = 1; back <= std::min(count_, MaxLookBack); ++back) {
        Batch& batch = batches_[count_ - back];
        // Tested before the overlap, since a batch draws its triangles in the order they were
        // added: new ones may lie over their own batch.
        if (batch.material == material) {
            batch.bounds.Include(bounds);
            return batch;
        }
        // The new triangles must be painted after this batch, so no earlier one will do. Touching
        // edges do not count: boxes from 0 to 10 and from 10 to 20 let the search go on.
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.material = material;
    batch.bounds = bounds;
    batch.indices.clear();
    return batch;
}

void FlatBatches::Draw(Gpu& gpu, const std::function<void()>& beforeCameraPictures) {
    const std::span batches(batches_.data(), count_);
    indices_.clear();
    for (const Batch& batch : batches) {
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    }
    gpu.Upload(geometry_, {Attributes}, std::as_bytes(std::span(vertices)), indices_);

    const auto& programs = PerRun<FlatPrograms>().programs;
    std::size_t first = 0;
    for (const auto& [material, bounds, indices] : batches) {
        // Null without a texture as well as for one that is no RenderTexture.
        const auto* picture = dynamic_cast<const RenderTexture*>(material.texture);
        if (beforeCameraPictures && picture && !picture->Damaged().IsEmpty()) {
            beforeCameraPictures();
        }
        if (gpu.SetProgram(programs[static_cast<std::size_t>(material.shader)])) {
            gpu.SetState(material.state);
            if (material.texture) gpu.SetTexture(*material.texture, material.sampling);
            gpu.Draw(geometry_, first, indices.size());
        }
        // Advances even if the program failed, or later batches would draw the wrong indices.
        // Batches of 6 and 12 indices start at 0 and 6.
        first += indices.size();
    }
}

}  // namespace velmoria
