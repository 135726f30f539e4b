#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <mpg123.h>

namespace velmoria {
namespace {

// 8 kbit/s, the lowest rate of an MP3, at 44.1 kHz in stereo.
constexpr std::size_t MostSamplesPerByte = 2 * 44100 / 1000;

void Check(int result) {
    if (result != MPG123_OK) throw std::runtime_error(mpg123_plain_strerror(result));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      samples_(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))) {}

AudioClip AudioClip::DecodeMp3(std::string name, std::string_view bytes) {
    int result = MPG123_OK;
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(
        mpg123_new(nullptr, &result), mpg123_delete);
    Check(result);
    // Gapless decoding drops the silence an encoder adds at both ends, or a loop would stumble.
    Check(mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0));
    Check(mpg123_param(decoder.get(), MPG123_FORCE_RATE, SampleRate, 0));
    Check(mpg123_format_none(decoder.get()));
    Check(mpg123_format(decoder.get(), SampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16));
    Check(mpg123_open_feed(decoder.get()));
    Check(mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size()));

    // A track of a minute is some ten megabytes decoded. Growing by doubling and then shrinking to
    // fit would hold nearly three times that at once, so room is made for the length that the
    // file's header gives, once the first frame has been read.
    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 8192> block{};
    while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
        std::size_t size = 0;
        result = mpg123_read(decoder.get(), block.data(), sizeof block, &size);
        if (samples.capacity() == 0) {
            // A header is not trusted beyond what the lowest bit rate could hold.
            const off_t frames = mpg123_length(decoder.get());
            if (frames > 0) {
                samples.reserve(std::min(static_cast<std::size_t>(frames) * Channels,
                                         bytes.size() * MostSamplesPerByte));
            }
        }
        samples.insert(samples.end(), block.data(), block.data() + size / sizeof block[0]);
    }
    if (result != MPG123_NEED_MORE && result != MPG123_DONE) Check(result);
    if (samples.empty()) throw std::runtime_error("the file holds no MP3 sound");
    if (samples.capacity() - samples.size() > samples.size() / 16) samples.shrink_to_fit();
    return {std::move(name), std::move(samples)};
}

}  // namespace velmoria
