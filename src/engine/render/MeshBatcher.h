// Draws one shader pass of many renderers, as instances wherever they are alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/VisibleMesh.h"

namespace velmoria {

class Mesh;

class MeshBatcher {
public:
    static void Upload(Gpu& gpu, const Mesh& mesh);

    /// `meshes` are in drawing order. Opaque ones leave it to join the first of their kind, and
    /// their batches go in the order of `VisibleMesh::firstOfKind`.
    void Draw(Gpu& gpu, const CameraView& view, std::span<const VisibleMesh> meshes,
              RenderQueue queue, std::string_view tag,
              std::optional<PixelRect> scissor = std::nullopt);

private:
    struct Instance {
        std::array<Vec4, 3> toWorldRows{};
        std::array<Vec4, Shader::MaxValues> values{};
    };
    struct Kind {
        const Mesh* mesh = nullptr;
        const Shader::Pass* pass = nullptr;
        const Texture* texture = nullptr;
        std::uint64_t parts = 0;

        bool operator==(const Kind&) const = default;
    };
    struct Batch {
        Kind kind;
        std::pair<float, std::uint64_t> firstOfKind{};
        std::vector<Instance> instances;
    };

    Batch& BatchFor(const Kind& kind, std::pair<float, std::uint64_t> firstOfKind,
                    RenderQueue queue);

    std::vector<Batch> batches_;  ///< Those past `count_` keep their memory for the next pass.
    std::size_t count_ = 0;
};

}  // namespace velmoria
