/*
 * Runs the added pieces in order, one a call, then nothing.
 */
#include "engine/render/GpuWarmUp.h"

namespace velmoria {

void GpuWarmUp::Step(Gpu& gpu) {
    if (!IsDone()) pieces_[next_++](gpu);
}

}  // namespace velmoria
