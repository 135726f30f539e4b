// Adds the level's two passes to every camera: the planar shadows of opaque things, and the back
// faces of glass ahead of everything transparent.
#pragma once

#include "engine/render/RenderPassFeature.h"

namespace velmoria {

class PeloraRenderPassFeature : public RenderPassFeature {
public:
    void AddPasses(const Camera&, std::vector<const RenderPass*>& passes) const override {
        passes.insert(passes.end(), {&PlanarShadows, &GlassBackFaces});
    }

    const RenderPass PlanarShadows{"PeloraPlanarShadow", RenderQueue::Opaque,
                                   RenderPass::Moment::AfterOpaque};
    const RenderPass GlassBackFaces{"PeloraGlassBackFaces", RenderQueue::Transparent,
                                    RenderPass::Moment::BeforeTransparent};
};

}  // namespace velmoria
