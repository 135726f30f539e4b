// Plays its own clip and any number of overlapping one-shots. Volume, mute, pause and stop apply
// to all of them. It falls silent when it is disabled or destroyed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace velmoria {

class Voice;

class AudioSource : public Component {
public:
    const std::optional<AudioClip>& Clip() const { return clip_; }
    /// Takes effect at the next Play.
    void SetClip(std::optional<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loops() const { return loop_; }
    void SetLoop(bool loop);
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    void SetMuted(bool muted);

    /// Starts the source's clip from its beginning.
    void Play();
    /// Never loops, and leaves the source's clip as it is.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// False while paused.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Sound {
        std::shared_ptr<Voice> voice;
        float volumeScale;
        bool oneShot;
    };

    void StartSound(const AudioClip& clip, float volumeScale, bool oneShot);
    void SetPaused(bool paused);
    void UpdateVoices();
    float Gain() const { return muted_ ? 0 : volume_; }

    std::optional<AudioClip> clip_;
    std::vector<Sound> sounds_;
    float volume_ = 1;
    bool loop_ = false;
    bool muted_ = false;
};

}  // namespace velmoria
