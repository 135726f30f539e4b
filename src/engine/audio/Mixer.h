// Sums the voices into one stereo stream. Changes of gain, pauses and stops glide for a few
// milliseconds so that they never click. The sum keeps some headroom, and a limiter turns down
// the rare moments that would still come near full scale, which no sample ever reaches.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace velmoria {

/// One sounding of a clip. The main thread steers it while the audio thread plays it.
class Voice {
public:
    Voice(const AudioClip& clip, float initialGain, bool looping)
        : gain(initialGain), loop(looping), reader_(clip), heardGain_(initialGain) {}

    std::atomic<float> gain;
    std::atomic<bool> loop;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    bool IsOver() const { return stopped || finished_; }

private:
    friend class Mixer;

    ClipReader reader_;
    float heardGain_;
    std::atomic<bool> finished_ = false;
};

class Mixer {
public:
    /// The gain of the whole mix: the loudest track with the loudest effect at its worst moment
    /// stays clear of the limiter.
    static constexpr float Headroom = 0.9f;
    /// From here up the limiter bends the sound down (-1 dBFS) ...
    static constexpr float Threshold = 0.891f;
    /// ... towards this level, which no sample reaches (-0.5 dBFS).
    static constexpr float Ceiling = 0.944f;

    std::shared_ptr<Voice> Start(const AudioClip& clip, float gain, bool loop);

    /// Fills interleaved stereo frames with what sounds next. Safe on any thread.
    void Render(std::span<float> output);
    /// Lets the voices run on unheard, for when no device asks for their sound.
    void Skip(float seconds);

private:
    static void Add(Voice& voice, std::span<float> output);
    void Limit(std::span<float> output);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    /// How much the limiter turns the mix down, from 0 to 1.
    float limiterCut_ = 0;
};

}  // namespace velmoria
