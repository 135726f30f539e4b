#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <mpg123.h>
#include <sys/types.h>

namespace velmoria {
namespace {

void Check(int result) {
    if (result != MPG123_OK) throw std::runtime_error(mpg123_plain_strerror(result));
}

}  // namespace

/// An MP3 in memory, decoded in order from wherever it was last sought.
class Mp3Stream {
public:
    explicit Mp3Stream(std::string_view bytes)
        : bytes_(bytes), decoder_(mpg123_new(nullptr, nullptr), mpg123_delete) {
        if (!decoder_) throw std::runtime_error("the MP3 decoder could not start");
        mpg123_handle* decoder = decoder_.get();
        // Gapless decoding drops the silence an encoder adds at both ends, or a loop would stumble.
        Check(mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0));
        Check(mpg123_param(decoder, MPG123_FORCE_RATE, AudioClip::SampleRate, 0));
        Check(mpg123_format_none(decoder));
        Check(mpg123_format(decoder, AudioClip::SampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16));
        Check(mpg123_replace_reader_handle(decoder, &Mp3Stream::ReadBytes, &Mp3Stream::SeekBytes,
                                           nullptr));
        Check(mpg123_open_handle(decoder, this));
    }
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;
    ~Mp3Stream() { mpg123_close(decoder_.get()); }

    /// Fills `samples` as far as the sound goes, and tells how far that was.
    std::size_t Read(std::span<std::int16_t> samples) {
        std::size_t done = 0;
        while (done < samples.size()) {
            std::size_t size = 0;
            const int result = mpg123_read(decoder_.get(), samples.data() + done,
                                           (samples.size() - done) * sizeof samples[0], &size);
            done += size / sizeof samples[0];
            if (result == MPG123_DONE) break;
            if (result != MPG123_OK && result != MPG123_NEW_FORMAT) Check(result);
        }
        return done - done % AudioClip::Channels;
    }

    /// In frames, from the frames' headers: exact, as decoding drops the encoder's padding.
    std::size_t Length() {
        Check(mpg123_scan(decoder_.get()));
        const off_t length = mpg123_length(decoder_.get());
        if (length <= 0) throw std::runtime_error("the file holds no MP3 sound");
        return static_cast<std::size_t>(length);
    }

    /// Only the beginning is sought: a frame decoded right after a jump lacks the bits that its
    /// forerunners hold for it, and sounds as silence.
    void Rewind() {
        const off_t reached = mpg123_seek(decoder_.get(), 0, SEEK_SET);
        if (reached < 0) Check(static_cast<int>(reached));
    }

private:
    static mpg123_ssize_t ReadBytes(void* handle, void* into, std::size_t size) {
        auto& stream = *static_cast<Mp3Stream*>(handle);
        const std::size_t count = std::min(size, stream.bytes_.size() - stream.at_);
        std::memcpy(into, stream.bytes_.data() + stream.at_, count);
        stream.at_ += count;
        return static_cast<mpg123_ssize_t>(count);
    }

    static off_t SeekBytes(void* handle, off_t offset, int whence) {
        auto& stream = *static_cast<Mp3Stream*>(handle);
        const off_t from = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<off_t>(stream.at_)
                                                : static_cast<off_t>(stream.bytes_.size());
        const off_t to = from + offset;
        if (to < 0 || to > static_cast<off_t>(stream.bytes_.size())) return -1;
        stream.at_ = static_cast<std::size_t>(to);
        return to;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder_;
};

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      samples_(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))),
      frames_(samples_->size() / Channels) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::string> mp3, std::size_t frames)
    : name_(std::move(name)), mp3_(std::move(mp3)), frames_(frames) {}

AudioClip AudioClip::DecodeMp3(std::string name, std::string_view bytes) {
    // Measured first, so that a short sound is decoded into just the room it needs and a long one
    // knows its length without being decoded before it plays.
    const std::size_t frames = Mp3Stream(bytes).Length();
    if (frames > MostDecodedFrames) {
        return {std::move(name), std::make_shared<const std::string>(bytes), frames};
    }
    std::vector<std::int16_t> samples(frames * Channels);
    samples.resize(Mp3Stream(bytes).Read(samples));
    if (samples.empty()) throw std::runtime_error("the file holds no MP3 sound");
    return {std::move(name), std::move(samples)};
}

ClipReader::ClipReader(const AudioClip& clip) : clip_(clip) {
    if (clip_.mp3_) stream_ = std::make_unique<Mp3Stream>(*clip_.mp3_);
    Seek(0);
}

ClipReader::~ClipReader() = default;

// On the audio thread, where an error has nobody to go to: the sound ends instead.
std::span<const std::int16_t> ClipReader::Ahead() {
    if (ahead_.empty() && stream_ && frame_ < clip_.frames_) {
        try {
            // The length measured holds, should the decoder find more.
            const std::size_t rest = (clip_.frames_ - frame_) * AudioClip::Channels;
            ahead_ = std::span(block_).first(std::min(stream_->Read(block_), rest));
        } catch (const std::exception&) {
            ahead_ = {};
        }
        if (ahead_.empty()) frame_ = clip_.frames_;
    }
    return ahead_;
}

void ClipReader::Advance(std::size_t samples) {
    ahead_ = ahead_.subspan(samples);
    frame_ += samples / AudioClip::Channels;
}

void ClipReader::Seek(std::size_t frame) {
    frame = std::min(frame, clip_.frames_);
    if (!stream_) {
        frame_ = frame;
        ahead_ = std::span(*clip_.samples_).subspan(frame_ * AudioClip::Channels);
        return;
    }
    if (frame < frame_ || frame == 0) {
        frame_ = 0;
        ahead_ = {};
        try {
            stream_->Rewind();
        } catch (const std::exception&) {
            frame_ = clip_.frames_;
        }
    }
    // Forward by decoding, which a jump of a frame's length, as when no device plays, keeps cheap.
    while (frame_ < frame) {
        const std::size_t ahead = Ahead().size() / AudioClip::Channels;
        if (ahead == 0) break;
        Advance(std::min(ahead, frame - frame_) * AudioClip::Channels);
    }
}

}  // namespace velmoria
