/*
 * Steps through a list of nodes by time: `Play` sets the time per frame, `Update` advances at most
 * one frame per call, and `Switch` leaves only the target active.
 */
#include "shell/binding/PeloraFrameAnimation.h"

#include "engine/scene/Time.h"

namespace velmoria {

void PeloraFrameAnimation::Play(float duration, bool repeat) {
    if (Frames.empty()) return;
    index = 0;
    loop = repeat;
    tick = 0;
    playing = true;
    interval = duration / static_cast<float>(Frames.size());
    Switch(0);
}

void PeloraFrameAnimation::Stop() {
    playing = false;
    Switch(0);
}

void PeloraFrameAnimation::ResetFrames() {
    playing = false;
    Switch(-1);
}

void PeloraFrameAnimation::Switch(int target) {
    for (int i = 0; i < std::ssize(Frames); ++i) {
        if (Frames[i]) Frames[i]->SetActive(i == target);
    }
}

void PeloraFrameAnimation::Update() {
    if (!playing || Frames.empty()) return;
    tick += Time::Delta();
    if (tick <= interval) return;
    ++index;
    tick -= interval;
    // With three frames, a single run shows 0, 1, 2 and, at index 3, 0 again; index 4 ends it
    // without a switch.
    playing = loop || index <= Frames.size();
    if (playing) Switch(static_cast<int>(index % Frames.size()));
}

}  // namespace velmoria
