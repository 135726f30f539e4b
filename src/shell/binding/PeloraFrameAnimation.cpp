#include "shell/binding/PeloraFrameAnimation.h"

#include "engine/scene/Time.h"

namespace velmoria {

void PeloraFrameAnimation::Play(float duration, bool repeat) {
    if (Frames.empty()) return;
    index_ = 0;
    loop_ = repeat;
    tick_ = 0;
    playing_ = true;
    interval_ = duration / static_cast<float>(Frames.size());
    Switch(0);
}

void PeloraFrameAnimation::Stop() {
    playing_ = false;
    Switch(0);
}

void PeloraFrameAnimation::ResetFrames() {
    playing_ = false;
    Switch(-1);
}

void PeloraFrameAnimation::Switch(int target) {
    for (int i = 0; i < std::ssize(Frames); ++i) {
        if (Frames[i]) Frames[i]->SetActive(i == target);
    }
}

void PeloraFrameAnimation::Update() {
    if (!playing_ || Frames.empty()) return;
    tick_ += Time::Delta();
    if (tick_ <= interval_) return;
    ++index_;
    tick_ -= interval_;
    playing_ = loop_ || index_ <= Frames.size();
    if (playing_) Switch(static_cast<int>(index_ % Frames.size()));
}

}  // namespace velmoria
