/*
 * Draws meshes by instancing: those with the same mesh, pass, texture and parts share a batch.
 * Draw first sorts the visible meshes into batches through BatchFor, then sets the state for each
 * batch and draws its runs of parts. A mesh's geometry has to go through Upload before it is
 * drawn.
 */
#include "engine/render/MeshBatcher.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace velmoria {
namespace {

// Follows the fields of MeshVertex in their order.
constexpr std::array VertexAttributes = {3, 3, VertexLayout::FourBytes, 2, 1};
constexpr std::array InstanceAttributes = {4, 4, 4, 4, 4, 4, 4};
constexpr std::size_t MostGap = 2;

}  // namespace

void MeshBatcher::Upload(Gpu& gpu, const Mesh& mesh) {
    static_assert(sizeof(Instance) == InstanceAttributes.size() * sizeof(Vec4));
    gpu.Upload(mesh.geometry_, {VertexAttributes}, std::as_bytes(std::span(mesh.Vertices())),
               mesh.TriangleIndices(), {InstanceAttributes});
}

void MeshBatcher::Draw(Gpu& gpu, const CameraView& view, std::span<const VisibleMesh> meshes,
                       RenderQueue queue, std::string_view tag, std::optional<PixelRect> scissor) {
    // Old batches stay in the vector for reuse, so their instance lists keep their memory; only
    // the first `count_` belong to this call.
    count_ = 0;
    // The triangles that a mesh leaves out lie where only its own pass is sure to draw nothing.
    const bool ownPass = tag == Shader::ForwardTag;
    for (const VisibleMesh& mesh : meshes) {
        const Shader::Pass* pass = mesh.renderer->material->shader->FindPass(tag);
        // Bit i stands for part i. A mesh has at most 64 parts, so the mask has room for all.
        const std::uint64_t parts = ownPass ? mesh.parts : ~std::uint64_t{0};
        if (!pass || parts == 0) continue;
        // glm stores columns, so the transpose makes rows accessible. The fourth is left out,
        // being 0, 0, 0, 1 for an affine transform.
        const Mat4 rows = glm::transpose(*mesh.toWorld);
        BatchFor({mesh.renderer->mesh.get(), pass, mesh.texture, parts}, mesh.firstOfKind, queue)
            .instances.push_back({{rows[0], rows[1], rows[2]}, mesh.values});
    }
    // In the order that a drawing of all the camera sees would give them, whichever of the
    // meshes are drawn: which of two surfaces at one depth shows depends on it.
    if (queue == RenderQueue::Opaque) {
        std::ranges::stable_sort(std::span(batches_.data(), count_), {}, &Batch::firstOfKind);
    }

    const Mat4 rows = glm::transpose(view.worldToClip);
    const std::array values = {rows[0], rows[1], rows[2], Vec4(view.toCamera, 0),
                               Vec4(view.toLight, 0)};
    for (const auto& [kind, firstOfKind, instances] : std::span(batches_.data(), count_)) {
        if (!gpu.SetProgram(kind.pass->program, values)) continue;
        DrawState state = kind.pass->state;
        state.scissor = scissor;
        gpu.SetState(state);
        gpu.SetTexture(*kind.texture, Sampling::Linear);
        const std::vector<MeshPart>& parts = kind.mesh->Parts();
        for (std::size_t first = 0; first < parts.size();) {
            if ((kind.parts >> first & 1) == 0) {
                ++first;
                continue;
            }
            // A call costs as much as a few parts, so short gaps are drawn too.
            std::size_t end = first + 1;
            // Extends the run while the next wanted part is at most MostGap parts past its end.
            // With parts 0, 3 and 7 wanted, 0 to 3 go in one call, and 7, after a gap of three, in
            // another.
            for (std::size_t next = end; next < parts.size() && next <= end + MostGap; ++next) {
                if ((kind.parts >> next & 1) != 0) end = next + 1;
            }
            const std::size_t firstIndex = parts[first].firstIndex;
            // One range can span several parts because Mesh appends their indices one after
            // another.
            gpu.DrawInstances(kind.mesh->geometry_, firstIndex,
                              parts[end - 1].firstIndex + parts[end - 1].indexCount - firstIndex,
                              std::as_bytes(std::span(instances)), instances.size());
            first = end;
        }
    }
}

MeshBatcher::Batch& MeshBatcher::BatchFor(const Kind& kind,
                                          std::pair<float, std::uint64_t> firstOfKind,
                                          RenderQueue queue) {
    // Opaque meshes may join any earlier batch. Transparent ones may join only the last, to keep
    // their drawing order: kinds A, B, A make three batches, where opaque ones make two.
    const std::size_t earliest = queue == RenderQueue::Opaque || count_ == 0 ? 0 : count_ - 1;
    for (std::size_t i = earliest; i < count_; ++i) {
        if (batches_[i].kind == kind) return batches_[i];
    }
    // Growing may move the batches, so a returned reference is good only until the next call.
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.kind = kind;
    batch.firstOfKind = firstOfKind;
    batch.instances.clear();
    return batch;
}

}  // namespace velmoria
