/*
 * Counts how long each opaque mesh has kept its look and keeps the long-unchanged ones in a layer
 * of their own. Sort runs once per frame: it marks those meshes, then hands their footprints to
 * `damage_`, which finds where the layer is out of date. The texture is first made by a Sort that
 * finds a still mesh, so Texture() may be called only while InUse() is true.
 */
#include "engine/render/StillLayer.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/VisibleMesh.h"

namespace velmoria {

StillLayer::StillLayer() = default;
StillLayer::StillLayer(StillLayer&&) noexcept = default;
StillLayer& StillLayer::operator=(StillLayer&&) noexcept = default;
StillLayer::~StillLayer() = default;

void StillLayer::Sort(std::span<VisibleMesh> opaque, const Footprint& view) {
    ++frame_;
    const bool wasInUse = inUse_;
    inUse_ = false;
    for (VisibleMesh& mesh : opaque) {
        Seen& seen = seen_[mesh.renderer];
        // A gap of even one frame restarts the count. First seen in frame 10, a mesh is still from
        // frame 40 on.
        if (seen.frame != frame_ - 1 || seen.look != mesh.footprint.look) seen.since = frame_;
        seen.look = mesh.footprint.look;
        seen.frame = frame_;
        mesh.still = frame_ - seen.since >= StillFrames;
        inUse_ = inUse_ || mesh.still;
    }
    std::erase_if(seen_, [&](const auto& entry) { return entry.second.frame != frame_; });
    if (!inUse_) return;

    const int width = static_cast<int>(view.bounds.max.x);
    const int height = static_cast<int>(view.bounds.max.y);
    if (!texture_) texture_ = std::make_unique<RenderTexture>(width, height);
    texture_->Resize(width, height);
    // What the layer held when it was last in use is out of date.
    if (!wasInUse) damage_.Forget();
    damage_.BeginFrame(view);
    for (const VisibleMesh& mesh : opaque) {
        if (mesh.still) damage_.Add(mesh.footprint);
    }
    damage_.EndFrame();
}

RenderTexture& StillLayer::Texture() {
    return *texture_;
}

void StillLayer::Forget() {
    inUse_ = false;
    seen_.clear();
    damage_.Forget();
}

}  // namespace velmoria
