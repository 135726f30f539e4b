// The opaque meshes of one camera that have looked the same for a while, drawn with their depth
// into a texture of their own. Where something changes near them, the camera copies their pixels
// from here instead of drawing them again: a software renderer spends more on setting up a
// mesh's triangles than on copying the pixels that they cover.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/Damage.h"

namespace velmoria {

class MeshRenderer;
class RenderTexture;
struct VisibleMesh;

class StillLayer {
public:
    /// Frames for which a mesh has to look the same before it is kept here: long enough for
    /// what moves in short bursts not to be drawn here again at every stop.
    static constexpr int StillFrames = 30;

    StillLayer();
    StillLayer(StillLayer&&) noexcept;
    StillLayer& operator=(StillLayer&&) noexcept;
    ~StillLayer();

    /// Marks those of a frame's opaque meshes that have stood still for StillFrames frames, and
    /// finds where the layer differs from them. `view` is the footprint of the camera itself.
    void Sort(std::span<VisibleMesh> opaque, const Footprint& view);
    /// Whether the frame that was sorted last keeps any mesh here.
    bool InUse() const { return inUse_; }
    /// Where the layer has to be drawn again, in the frame that was sorted last.
    const Damage& Damaged() const { return damage_; }
    /// Of the camera's size, with a depth buffer; only while the layer is in use.
    RenderTexture& Texture();
    /// Makes the next frame draw the layer whole.
    void Forget();

private:
    struct Seen {
        std::size_t look = 0;
        int since = 0;  ///< The frame from which it has looked so.
        int frame = 0;  ///< The frame in which it was last seen.
    };

    int frame_ = 0;
    bool inUse_ = false;
    std::unordered_map<const MeshRenderer*, Seen> seen_;
    Damage damage_;
    std::unique_ptr<RenderTexture> texture_;
};

}  // namespace velmoria
