// The hook for further passes between opaque and transparent geometry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/Material.h"

namespace velmoria {

class Camera;

/// One more round over the visible renderers of a queue, drawing their shader pass of this tag.
/// Opaque ones are sorted front to back, transparent ones back to front.
struct RenderPass {
    enum class Moment : std::uint8_t { AfterOpaque, BeforeTransparent };

    std::string tag;
    RenderQueue queue = RenderQueue::Opaque;
    Moment moment = Moment::AfterOpaque;
};

/// While it is enabled, adds passes to what every camera draws.
class RenderPassFeature : public Listed<RenderPassFeature> {
public:
    virtual void AddPasses(const Camera& camera, std::vector<const RenderPass*>& passes) const = 0;
};

}  // namespace velmoria
