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

    /// Finds what each camera has to draw in this frame, and so where its texture changes,
    /// which whatever shows the texture needs to know before it is drawn...
    void CollectAll();
    /// ...and draws it.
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
    /// What one camera draws in this frame.
    struct Frame {
        std::vector<VisibleMesh>& Queue(RenderQueue queue) {
            return queue == RenderQueue::Opaque ? opaque : transparent;
        }

        const Camera* camera = nullptr;
        CameraView view;
        std::vector<VisibleMesh> opaque;
        std::vector<VisibleMesh> transparent;
        std::vector<VisibleFlat> flat;
        std::vector<const RenderPass*> addedPasses;
    };

    void UploadNewcomers();
    void Collect(const Camera& camera, Frame& frame);
    void KeepStill(const Frame& frame);
    void Draw(Frame& frame);
    void KeepDamaged(Frame& frame, const Damage& damage);
    void DrawStill(const Frame& frame, StillLayer& still);
    void DrawAddedPasses(Frame& frame, RenderPass::Moment moment);
    void DrawInk(Frame& frame, const Damage& damage, RenderQueue queue);
    void ListFlat(Frame& frame);

    Gpu& gpu_;
    Texture white_;
    int uploads_ = 0;
    Eraser eraser_;
    MeshBatcher batcher_;
    InkPainter ink_;
    DrawList flatList_;

    std::vector<Frame> frames_;  ///< Those past `count_` keep their memory for the next frame.
    std::size_t count_ = 0;
    /// Of the frame being drawn, those opaque meshes that are drawn into its still layer.
    std::vector<VisibleMesh> still_;
};

}  // namespace velmoria
