#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace velmoria {
namespace {

// Returns whether all the pixels are opaque.
bool Premultiply(std::span<Color32> pixels) {
    bool opaque = true;
    for (Color32& pixel : pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        const auto scaled = [&](int channel) {
            return std::uint8_t((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return opaque;
}

// The next mipmap level, sized as the GPU sizes it: half, rounded down, but at least 1. Each texel
// is the mean of the two by two it replaces (premultiplied, so that clear texels add no colour);
// an odd last row or column is left out, and a side of 1 is kept.
Bitmap NextLevel(const Bitmap& level) {
    const int width = level.Width();
    const int height = level.Height();
    Bitmap next(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < next.Height(); ++y) {
        const int low = 2 * y;
        const int high = std::min(low + 1, height - 1);
        for (int x = 0; x < next.Width(); ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            const Color32 a = level.At(left, low);
            const Color32 b = level.At(right, low);
            const Color32 c = level.At(left, high);
            const Color32 d = level.At(right, high);
            const auto mean = [](int p, int q, int r, int s) {
                return std::uint8_t((p + q + r + s + 2) / 4);
            };
            next.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g),
                             mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
        }
    }
    return next;
}

}  // namespace

Texture::ChangedList& Texture::Changed() {
    // Never destroyed, as textures may outlive any other static.
    static auto* const changed = new ChangedList;
    return *changed;
}

Texture::Texture(Bitmap bitmap)
    : width_(bitmap.Width()), height_(bitmap.Height()), isFixed_(true), fixed_(std::move(bitmap)) {
    opaque_ = Premultiply(fixed_.Pixels());
    fixed_.FlipVertically();
    // Made here, on the thread that decodes, rather than by the GPU: the software renderer draws
    // each level and waits for it, on the game's thread, in the frame that first shrinks the
    // picture.
    for (const Bitmap* level = &fixed_; level->Width() > 1 || level->Height() > 1;
         level = &mipmaps_.back()) {
        mipmaps_.push_back(NextLevel(*level));
    }
}

Texture::Texture(int width, int height, TextureFilter filter, TextureFormat format)
    : width_(width), height_(height), filter_(filter), format_(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size.");
    const std::size_t texelSize = format == TextureFormat::Rgba ? sizeof(Color32) : 1;
    texels_.resize(texelSize * width * height);
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    if (format_ != TextureFormat::Rgba || pixels.size_bytes() != texels_.size()) {
        throw std::invalid_argument("The pixels do not fit the texture.");
    }
    std::memcpy(texels_.data(), pixels.data(), pixels.size_bytes());
    opaque_ = Premultiply({reinterpret_cast<Color32*>(texels_.data()), pixels.size()});
    MarkChanged(0, height_);
}

void Texture::SetDistances(int x, int y, int width, int height,
                           std::span<const std::uint8_t> texels) {
    if (format_ != TextureFormat::Distance || std::min({x, y, width, height}) < 0 ||
        x + width > width_ || y + height > height_ ||
        std::ssize(texels) != std::ptrdiff_t{width} * height) {
        throw std::invalid_argument("The block does not fit the texture.");
    }
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(texels.begin() + row * width, width, texels_.begin() + (y + row) * width_ + x);
    }
    MarkChanged(y, height);
}

std::uint64_t Texture::NewId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

Texture::~Texture() {
    ChangedList& changed = Changed();
    const std::scoped_lock lock(changed.mutex);
    if (listedAsChanged_) std::erase(changed.textures, this);
}

void Texture::MarkChanged(int firstRow, int rows) {
    {
        ChangedList& changed = Changed();
        const std::scoped_lock lock(changed.mutex);
        if (!std::exchange(listedAsChanged_, true)) changed.textures.push_back(this);
    }
    const bool unchanged = changedBegin_ == changedEnd_;
    changedBegin_ = unchanged ? firstRow : std::min(changedBegin_, firstRow);
    changedEnd_ = std::max(changedEnd_, firstRow + rows);
    ++revision_;
}

}  // namespace velmoria
