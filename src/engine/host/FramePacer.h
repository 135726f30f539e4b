// Spaces frames evenly, however fast the display or the machine is.
#pragma once

#include <chrono>

namespace velmoria {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the frame after one that ends `now` is due. A frame that ran a little late is made up
    /// for by the next; after a longer stall the rhythm starts anew, without a burst of frames.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond);
    void SleepUntilNextFrame(int framesPerSecond);

private:
    Clock::time_point due_;
};

}  // namespace velmoria
