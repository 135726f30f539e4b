// Shows one node of a list after the other.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Node.h"

namespace velmoria {

class PeloraFrameAnimation : public Component {
public:
    /// `duration` is that of all frames together. A single run ends on the first frame.
    void Play(float duration, bool repeat);
    /// Stops on the first frame.
    void Stop();
    /// Stops with all frames hidden.
    void ResetFrames();
    void Switch(int target);

    std::vector<Ref<Node>> Frames;

protected:
    void Update() override;

private:
    bool playing = false;
    bool loop = false;
    std::size_t index = 0;
    float interval = 0;
    float tick = 0;
};

}  // namespace velmoria
