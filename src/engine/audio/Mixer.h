// Sums the voices into one stereo stream. Changes of gain, pauses and stops glide for a few
// milliseconds so that they never click, and a sum that would clip is turned down instead.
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
    float limiterGain_ = 1;
};

}  // namespace velmoria
