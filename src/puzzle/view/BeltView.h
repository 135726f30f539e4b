// The conveyor belt: one object for each track, and the line that swings while it is nearly full.
#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/assets/Template.h"

namespace velmoria {

class MeshRenderer;
struct WorldStage;

class BeltView {
public:
    /// The assets must have loaded.
    explicit BeltView(const WorldStage& stage);

    void Synchronize();
    void UpdateTrackLineWarning(float dt);

private:
    bool IsRunning() const;

    const WorldStage& stage_;
    Ref<Node> conveyorRoot_;
    std::vector<Instance> tracks_;  ///< by the track's id

    Ref<MeshRenderer> trackLineRenderer_;
    Vec4 trackLineTextureST_{1, 1, 0, 0};
    float trackLineOffset_ = 0;
    bool trackLineForward_ = true;
    bool wasNearFullWarning_ = false;
};

}  // namespace velmoria
