#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace velmoria {
namespace {

constexpr std::size_t Channels = AudioClip::Channels;
constexpr float FullScale = 32768;
constexpr float GlidePerFrame = 1 / (0.005f * AudioClip::SampleRate);
// In each frame the limiter's cut moves by this part of the way to what the frame wants: it
// deepens within about a millisecond and eases off over about a quarter of a second, so that a
// loud moment is turned down as a whole instead of wave by wave.
constexpr float LimiterAttack = 1 / (0.001f * AudioClip::SampleRate);
constexpr float LimiterRelease = 1 / (0.08f * AudioClip::SampleRate);
/// A smaller cut is none. The limiter follows its cut, not its gain: a gain that glides towards
/// unity in ever smaller steps stops short of it once the steps round away.
constexpr float LeastCut = 1e-7f;

/// Identity up to the threshold, then a curve that leaves it at slope 1 and flattens towards the
/// ceiling without reaching it. It flattens slowly enough that even a level many times too loud
/// keeps its shape, where a steeper curve would round it to a flat top.
float Bend(float level) {
    if (level <= Mixer::Threshold) return level;
    constexpr float Room = Mixer::Ceiling - Mixer::Threshold;
    const float over = (level - Mixer::Threshold) / Room;
    return Mixer::Threshold + Room * over / (1 + over);
}

}  // namespace

std::shared_ptr<Voice> Mixer::Start(const AudioClip& clip, float gain, bool loop) {
    const bool empty = clip.FrameCount() == 0;
    auto voice = std::make_shared<Voice>(clip, gain, loop);
    voice->finished_ = empty;
    const std::lock_guard lock(mutex_);
    // Dropped here and not in Render: the audio thread should never free memory.
    std::erase_if(voices_, [](const auto& old) { return old->finished_.load(); });
    voices_.push_back(voice);
    return voice;
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(mutex_);
    for (const auto& voice : voices_) {
        if (!voice->finished_) Add(*voice, output);
    }
    Limit(output);
}

void Mixer::Skip(float seconds) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * AudioClip::SampleRate));
    const std::lock_guard lock(mutex_);
    for (const auto& voice : voices_) {
        if (voice->stopped) voice->finished_ = true;
        voice->heardGain_ = voice->paused ? 0 : voice->gain.load();
        if (voice->finished_ || voice->paused) continue;
        const std::size_t length = voice->reader_.FrameCount();
        const std::size_t end = voice->reader_.Frame() + frames;
        voice->finished_ = end >= length && !voice->loop;
        if (!voice->finished_) voice->reader_.Seek(end % length);
    }
}

void Mixer::Add(Voice& voice, std::span<float> output) {
    const bool stopped = voice.stopped;
    const bool halting = stopped || voice.paused;
    const float target = halting ? 0 : voice.gain.load();
    float& gain = voice.heardGain_;
    ClipReader& reader = voice.reader_;

    for (std::size_t at = 0; at + Channels <= output.size();) {
        const std::span<const std::int16_t> samples = reader.Ahead();
        std::size_t used = 0;
        for (; used + Channels <= samples.size() && at + Channels <= output.size();
             used += Channels, at += Channels) {
            gain = std::clamp(target, gain - GlidePerFrame, gain + GlidePerFrame);
            if (halting && gain == 0) {
                reader.Advance(used);
                voice.finished_ = stopped;
                return;
            }
            for (std::size_t channel = 0; channel < Channels; ++channel) {
                const auto sample = static_cast<float>(samples[used + channel]);
                output[at + channel] += sample / FullScale * gain;
            }
        }
        reader.Advance(used);
        if (reader.Frame() < reader.FrameCount()) continue;
        // Nothing at hand before the end: a sound that can no longer be decoded.
        if (!voice.loop || samples.empty()) {
            voice.finished_ = true;
            return;
        }
        reader.Seek(0);
    }
}

void Mixer::Limit(std::span<float> output) {
    for (std::size_t at = 0; at + Channels <= output.size(); at += Channels) {
        std::span<float> frame = output.subspan(at, Channels);
        float peak = 0;
        for (float& sample : frame) {
            sample *= Headroom;
            peak = std::max(peak, std::abs(sample));
        }
        const float wanted = peak > Threshold ? 1 - Bend(peak) / peak : 0;
        limiterCut_ +=
            (wanted - limiterCut_) * (wanted > limiterCut_ ? LimiterAttack : LimiterRelease);
        if (limiterCut_ < LeastCut) limiterCut_ = 0;
        // What the cut has not caught yet in its attack is bent on its own.
        for (float& sample : frame) {
            sample = std::copysign(Bend(std::abs(sample * (1 - limiterCut_))), sample);
        }
    }
}

}  // namespace velmoria
