// What the software renderer compiles the first time a kind of work is asked of it, done in the
// frames after the first, one piece a frame, while the loading screen stands: so it is no longer
// paid for when a popup, a page or a level first shows. Nothing of it reaches the screen.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Gpu.h"

namespace velmoria {

class GpuWarmUp {
public:
    GpuWarmUp();
    GpuWarmUp(const GpuWarmUp&) = delete;
    GpuWarmUp& operator=(const GpuWarmUp&) = delete;
    ~GpuWarmUp();

    /// Does the next piece, if any is left.
    void Step(Gpu& gpu);
    bool IsDone() const { return next_ >= pictures_.size(); }

private:
    std::vector<std::unique_ptr<Texture>> pictures_;
    std::size_t next_ = 0;
};

}  // namespace velmoria
