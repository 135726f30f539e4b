// A picture in memory, as picture files hold it: top row first, alpha not premultiplied.
// It needs no GPU and may be made on any thread.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace velmoria {

struct BitmapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Bitmap {
public:
    static constexpr int MaxSide = 8192;
    static constexpr std::size_t DefaultMaxPixels = std::size_t{4096} * 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Decodes the bytes of a PNG or JPEG file. Throws BitmapError for anything else, for a damaged
    /// file, and, before decoding, for a picture of more than `maxPixels`.
    static Bitmap Decode(std::string_view file, std::size_t maxPixels = DefaultMaxPixels);
    std::string EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<Color32> Pixels() { return pixels_; }
    std::span<const Color32> Pixels() const { return pixels_; }
    Color32& At(int x, int y) { return pixels_[Index(x, y)]; }
    Color32 At(int x, int y) const { return pixels_[Index(x, y)]; }

    void FlipVertically();
    /// Half as wide and as high, rounded up; each pixel is the mean of those it replaces.
    Bitmap Halved() const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace velmoria
