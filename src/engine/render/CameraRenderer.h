#pragma once

#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/InkPainter.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/RenderPassFeature.h"
#include "engine/render/Texture.h"

namespace velmoria {

class FlatRenderer;

/// Draws what cameras see into their textures: opaque meshes, the passes that features add,
/// transparent meshes, and last the flat renderers.
class CameraRenderer {
public:
    explicit CameraRenderer(Gpu& gpu);

    void DrawAll();

private:
    void UploadNewcomers();
    void Draw(const Camera& camera);
    void Collect(const Camera& camera);
    void DrawAddedPasses(RenderPass::Moment moment);
    void DrawInk(RenderQueue queue);
    void DrawFlat(const Camera& camera);
    std::vector<VisibleMesh>& Queue(RenderQueue queue) {
        return queue == RenderQueue::Opaque ? opaque_ : transparent_;
    }

    Gpu& gpu_;
    Texture white_;
    MeshBatcher batcher_;
    InkPainter ink_;
    DrawList flatList_;

    // Of the camera that is being drawn.
    CameraView view_;
    std::vector<VisibleMesh> opaque_;
    std::vector<VisibleMesh> transparent_;
    std::vector<std::pair<float, FlatRenderer*>> flat_;
    std::vector<const RenderPass*> addedPasses_;
};

}  // namespace velmoria
