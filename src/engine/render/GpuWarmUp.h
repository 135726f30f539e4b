// What the software renderer compiles the first time a kind of work is asked of it, done in the
// frames after the first, one piece a frame, while the loading screen stands: so it is no longer
// paid for when a popup, a page or a level first shows. Nothing of it reaches the screen.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/render/Gpu.h"

namespace velmoria {

class GpuWarmUp {
public:
    using Piece = std::function<void(Gpu&)>;

    /// To be done after those given so far.
    void Add(Piece piece) { pieces_.push_back(std::move(piece)); }
    /// Does the next piece, if any is left, and leaves the target to be set again.
    void Step(Gpu& gpu);
    bool IsDone() const { return next_ == pieces_.size(); }

private:
    std::vector<Piece> pieces_;
    std::size_t next_ = 0;
};

}  // namespace velmoria
