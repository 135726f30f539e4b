// Draws what cameras see into their textures: opaque meshes, the passes that features add,
// transparent meshes, and last the flat renderers. Only what is near a change is drawn again.
#pragma once

#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Eraser.h"
#include "engine/render/InkPainter.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/RenderPassFeature.h"
#include "engine/render/StillLayer.h"
#include "engine/render/Texture.h"

namespace velmoria {

class FlatRenderer;

class CameraRenderer {
public:
    explicit CameraRenderer(Gpu& gpu);

    void DrawAll();
    /// Has the renderer compile the code for the camera's own erasing and ink into a target of a
    /// camera's formats, which it would otherwise do in the first frame that shows a 3D scene.
    void WarmUp();

private:
    struct VisibleFlat {
        FlatRenderer* renderer = nullptr;
        float depth = 0;
        Footprint footprint;
    };

    void UploadNewcomers();
    void Draw(const Camera& camera);
    void Collect(const Camera& camera, Damage& damage, StillLayer& still);
    void KeepDamaged(const Damage& damage);
    void DrawStill(StillLayer& still, Color clearColor);
    void DrawAddedPasses(RenderPass::Moment moment);
    void DrawInk(const Damage& damage, RenderQueue queue);
    void ListFlat();
    std::vector<VisibleMesh>& Queue(RenderQueue queue) {
        return queue == RenderQueue::Opaque ? opaque_ : transparent_;
    }

    Gpu& gpu_;
    Texture white_;
    int uploads_ = 0;
    Eraser eraser_;
    MeshBatcher batcher_;
    InkPainter ink_;
    DrawList flatList_;

    // Of the camera that is being drawn.
    CameraView view_;
    std::vector<VisibleMesh> opaque_;
    std::vector<VisibleMesh> transparent_;
    /// Those of `opaque_` that are drawn into the still layer.
    std::vector<VisibleMesh> still_;
    std::vector<VisibleFlat> flat_;
    std::vector<const RenderPass*> addedPasses_;
};

}  // namespace velmoria
