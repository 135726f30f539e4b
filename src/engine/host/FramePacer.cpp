/*
 * Spaces frames by due times one period apart, so that small delays do not add up.
 */
#include "engine/host/FramePacer.h"

#include <algorithm>
#include <thread>

namespace velmoria {

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    due_ += period;
    // At 50 frames a second, 15 ms late keeps the beat, 25 ms late restarts it from now.
    if (now > due_ + period) due_ = now;
    return due_;
}

void FramePacer::SleepUntilNextFrame(int framesPerSecond) {
    std::this_thread::sleep_until(NextFrame(Clock::now(), framesPerSecond));
}

}  // namespace velmoria
