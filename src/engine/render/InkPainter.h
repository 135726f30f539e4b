// Draws the outlines that materials ask for, as thin ribbons whose borders fade over one pixel.
// They make edges smooth for a small part of what multisampling costs a software renderer.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Contour.h"
#include "engine/render/Material.h"
#include "engine/render/VisibleMesh.h"

namespace velmoria {

class Damage;

class InkPainter {
public:
    InkPainter();

    /// Draws one kind of line, `&Material::halo` or `&Material::ink`, around drawn meshes,
    /// from the last of them to the first, where it touches `damage`.
    void Draw(Gpu& gpu, const CameraView& view, const Damage& damage,
              std::span<const VisibleMesh> meshes, std::optional<Ink> Material::* line);
    /// Draws one ribbon across a pixel of the current target, for the renderer to compile the code
    /// that ink needs.
    void WarmUp(Gpu& gpu, const Texture& texture);
    /// To be called when a mesh is new, as it may have the address of one that has gone.
    void ForgetContours() { contours_.clear(); }

private:
    struct Vertex {
        Vec3 position;  ///< In clip space.
        Vec2 uv;
        Color32 surface;
        Color32 ink;  ///< The alpha is the tint.
        Vec3 cover;   ///< Pixels from the inner border, from the outer one, and the opacity.
    };

    void AddRibbons(const CameraView& view, const Damage& damage, const VisibleMesh& mesh,
                    const Ink& ink);
    std::uint32_t Keep(std::uint32_t point);
    void Flush(Gpu& gpu, const Texture* texture);

    GpuProgram program_;
    GpuGeometry geometry_;
    std::unordered_map<const Mesh*, Contour> contours_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    /// Of the mesh at hand: two for each point of its contour, and where those went in
    /// `vertices_`, once a line that touches the damage needs them.
    std::vector<Vertex> ribbon_;
    std::vector<std::uint32_t> kept_;
};

}  // namespace velmoria
