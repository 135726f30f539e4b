/*
 * Steers the voices that it has started in the run's mixer. Each sound shares its voice with the
 * mixer and keeps its own volume scale, from which a change of volume, mute or loop recomputes the
 * voice's gain. Voices that are over stay listed until the next start prunes them or Stop clears
 * the list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "base/Math.h"
#include "base/PerRun.h"
#include "engine/audio/Mixer.h"

namespace velmoria {

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    UpdateVoices();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    UpdateVoices();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    UpdateVoices();
}

void AudioSource::Play() {
    for (const Sound& sound : sounds_) {
        // Over at once for IsOver, so StartSound drops it, while the mixer still glides it to
        // silence.
        if (!sound.oneShot) sound.voice->stopped = true;
    }
    if (clip_) StartSound(*clip_, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    StartSound(clip, volumeScale, true);
}

void AudioSource::Stop() {
    for (const Sound& sound : sounds_) sound.voice->stopped = true;
    sounds_.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        sounds_, [](const Sound& sound) { return !sound.voice->IsOver() && !sound.voice->paused; });
}

void AudioSource::StartSound(const AudioClip& clip, float volumeScale, bool oneShot) {
    std::erase_if(sounds_, [](const Sound& sound) { return sound.voice->IsOver(); });
    auto voice = PerRun<Mixer>().Start(clip, Gain() * volumeScale, loop_ && !oneShot);
    sounds_.push_back({std::move(voice), volumeScale, oneShot});
}

void AudioSource::SetPaused(bool paused) {
    // Reaches only sounds already started: a later one begins unpaused.
    for (const Sound& sound : sounds_) sound.voice->paused = paused;
}

void AudioSource::UpdateVoices() {
    for (const Sound& sound : sounds_) {
        sound.voice->gain = Gain() * sound.volumeScale;
        sound.voice->loop = loop_ && !sound.oneShot;
    }
}

}  // namespace velmoria
