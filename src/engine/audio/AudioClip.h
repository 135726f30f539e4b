// A decoded sound: interleaved stereo at the mixer's rate. Copies share the samples, so a sound
// plays to its end even when its asset is released.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmoria {

class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    AudioClip(std::string name, std::vector<std::int16_t> samples);
    /// Safe on any thread. Throws when the bytes hold no sound.
    static AudioClip DecodeMp3(std::string name, std::string_view bytes);

    /// The file's name without folder and extension.
    const std::string& Name() const { return name_; }
    std::span<const std::int16_t> Samples() const { return *samples_; }
    std::size_t FrameCount() const { return samples_->size() / Channels; }
    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / SampleRate; }

private:
    std::string name_;
    std::shared_ptr<const std::vector<std::int16_t>> samples_;
};

}  // namespace velmoria
