#include "engine/audio/AudioClip.h"

#include <array>
#include <stdexcept>

#include <mpg123.h>

namespace velmoria {
namespace {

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

    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 8192> block{};
    while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
        std::size_t size = 0;
        result = mpg123_read(decoder.get(), block.data(), sizeof block, &size);
        samples.insert(samples.end(), block.data(), block.data() + size / sizeof block[0]);
    }
    if (result != MPG123_NEED_MORE && result != MPG123_DONE) Check(result);
    if (samples.empty()) throw std::runtime_error("the file holds no MP3 sound");
    samples.shrink_to_fit();
    return {std::move(name), std::move(samples)};
}

}  // namespace velmoria
