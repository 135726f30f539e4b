// Colours with straight (not premultiplied) alpha: as fractions for arithmetic, as bytes for
// pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmoria {

// The default is transparent black, while a default Color is opaque black.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    // Nothing is clamped here: 510 gives a channel of 2.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    static constexpr Color FromBytes(Color32 c) { return FromBytes(c.r, c.g, c.b, c.a); }
    /// An opaque colour written as 0xRRGGBB.
    static constexpr Color FromRgb(int rgb) {
        // Bits above the lowest 24 are masked off, so an alpha written there has no effect.
        return FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channels outside 0 to 1 are clamped only here, so sums and products may leave that range on
    // the way.
    constexpr Color32 ToBytes() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }

    // The operators work on alpha as on the other channels: White + White has an alpha of 2, and
    // White * 0.5f is half transparent. WithAlpha sets the alpha afterwards where it should not
    // follow.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;

private:
    // Adding 0.5 before the cut rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1
    // gives 255.5, cut to 255.
    static constexpr std::uint8_t Byte(float channel) {
        // Written so that NaN gives 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    }
};

// Defined after the class, because a constexpr member of type Color needs the type to be complete.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace velmoria
