// A sound: interleaved stereo at the mixer's rate. A short one is decoded whole; a long one, such
// as music, keeps its MP3 and is decoded as it plays, a block at a time. Copies share what they
// hold, so a sound plays to its end even when its asset is released.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmoria {

class Mp3Stream;

class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    /// Sounds of more frames than this are decoded as they play: a minute of music would
    /// otherwise take ten megabytes.
    static constexpr std::size_t MostDecodedFrames = 10 * SampleRate;

    AudioClip(std::string name, std::vector<std::int16_t> samples);
    /// Safe on any thread. Throws when the bytes hold no sound.
    static AudioClip DecodeMp3(std::string name, std::string_view bytes);

    /// The file's name without folder and extension.
    const std::string& Name() const { return name_; }
    std::size_t FrameCount() const { return frames_; }
    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / SampleRate; }
    /// Whether it is decoded as it plays.
    bool IsStreamed() const { return mp3_ != nullptr; }

private:
    friend class ClipReader;

    AudioClip(std::string name, std::shared_ptr<const std::string> mp3, std::size_t frames);

    std::string name_;
    std::shared_ptr<const std::vector<std::int16_t>> samples_;
    std::shared_ptr<const std::string> mp3_;
    std::size_t frames_ = 0;
};

/// Goes through a clip's samples from its beginning, and may jump. For one thread at a time; only
/// its making and its end allocate or free memory.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;
    ~ClipReader();

    /// The samples from the current frame on that are at hand: whole frames, and none only at the
    /// clip's end. A streamed clip that can no longer be decoded ends there.
    std::span<const std::int16_t> Ahead();
    /// By samples of `Ahead`, whole frames.
    void Advance(std::size_t samples);
    void Seek(std::size_t frame);
    std::size_t Frame() const { return frame_; }
    std::size_t FrameCount() const { return clip_.FrameCount(); }

private:
    AudioClip clip_;
    std::unique_ptr<Mp3Stream> stream_;
    std::array<std::int16_t, 4096> block_{};
    std::span<const std::int16_t> ahead_;
    std::size_t frame_ = 0;
};

}  // namespace velmoria
