/*
 * Plays clips by keeping one index and one time, and writing curve values to nodes. AddClip
 * resolves each track's path to a node once, and Pose later walks tracks and targets side by side.
 * Play, Sample and Update all end in Pose. Speeds belong to the clips and outlast a stop.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace velmoria {

void Animation::ReadFields(Fields& fields) {
    // Clips come first, because the check of "play" below looks among them.
    if (const Json* clips = fields.Take("clips")) {
        for (const auto& [name, clip] : clips->Members()) AddClip(AnimationClip::Parse(name, clip));
    }
    if (fields.Read("play", automatic_) && !automatic_.empty() && !Clip(automatic_)) {
        Fail("there is no clip \"{}\" to play", automatic_);
    }
}

void Animation::AddClip(AnimationClip clip) {
    State state{std::move(clip), {}};
    for (const AnimationClip::Track& track : state.clip.tracks) {
        Node* target = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
        if (!target) Fail("the clip \"{}\" finds no node \"{}\"", state.clip.name, track.path);
        state.targets.emplace_back(target);
    }
    // Added only once every track has its node, so a clip that fails leaves no half-filled state.
    states_.push_back(std::move(state));
}

const AnimationClip* Animation::Clip(std::string_view name) const {
    const int index = IndexOf(name);
    // Points into `states_`, so it holds only until the next AddClip.
    return index == NotPlaying ? nullptr : &states_[index].clip;
}

bool Animation::Play(std::string_view name) {
    if (!Clip(name)) return false;
    playing_ = IndexOf(name);
    time_ = 0;
    // Poses at once, without waiting for the next Update. Playing the current clip again restarts
    // it.
    Pose(states_[playing_], time_);
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ != NotPlaying && states_[playing_].clip.name == name;
}

void Animation::Sample(std::string_view name, float normalizedTime) {
    if (!Clip(name)) return;
    Stop();
    const State& state = states_[IndexOf(name)];
    // Half of a clip of 2 seconds is posed at time 1; fractions outside 0 to 1 are clamped.
    Pose(state, Clamp01(normalizedTime) * state.clip.length);
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (Clip(name)) states_[IndexOf(name)].speed = speed;
}

void Animation::AddSpeed(float offset) {
    for (State& state : states_) state.speed += offset;
}

void Animation::OnEnable() {
    // A clip that was still playing goes on from its time instead of starting over.
    if (playing_ == NotPlaying && !automatic_.empty()) Play(automatic_);
}

void Animation::Update() {
    if (playing_ == NotPlaying) return;
    const State& state = states_[playing_];
    const float length = state.clip.length;
    time_ += Time::Delta() * state.speed;
    if (state.clip.loop && length > 0) {
        time_ = Repeat(time_, length);
    } else if (time_ >= length || time_ < 0) {
        // With length 1, a step from 0.95 to 1.05 is set back to 1. Stop clears only the index, so
        // the Pose below still applies the final values. A negative speed ends at 0 in the same
        // way.
        time_ = time_ < 0 ? 0 : length;
        Stop();
    }
    Pose(state, time_);
}

int Animation::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find_if(
        states_, [name](const State& state) { return state.clip.name == name; });
    // Among clips of the same name, the first one added is found.
    return found == states_.end() ? NotPlaying : static_cast<int>(found - states_.begin());
}

void Animation::Pose(const State& state, float time) {
    for (std::size_t i = 0; i < state.targets.size(); ++i) {
        Node* node = state.targets[i].Get();
        // The node may have been destroyed since AddClip; the other tracks go on.
        if (!node) continue;
        const AnimationClip::Track& track = state.clip.tracks[i];
        if (!track.position.Empty()) node->transform.SetLocalPosition(track.position.At(time));
        if (!track.rotation.Empty()) node->transform.SetLocalEuler(track.rotation.At(time));
        if (!track.scale.Empty()) node->transform.SetLocalScale(track.scale.At(time));
        // Curves hold numbers, so a linear change from 0 to 1 switches the node on halfway.
        if (!track.active.Empty()) node->SetActive(track.active.At(time).x >= 0.5f);
    }
}

}  // namespace velmoria
