/*
 * Derives a fixed table of shades from the main sand colours and picks grain colours from both.
 * OtherColors builds the table on first use: each main colour goes through ToHsv, has its value
 * scaled by ShadeBrightness and comes back through HSVColor. The getters clamp what they are
 * given, so colour id -1 reads colour 0 and 18 reads colour 17.
 */
#include "puzzle/data/SandPalette.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "base/Math.h"
#include "base/Random.h"

namespace velmoria::SandPalette {
namespace {

struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

int ClampColor(int color) {
    return std::clamp(color, 0, ColorCount - 1);
}

Hsv ToHsv(Color32 color) {
    const double r = color.r / 255.0;
    const double g = color.g / 255.0;
    const double b = color.b / 255.0;
    const double max = std::max({r, g, b});
    const double diff = max - std::min({r, g, b});
    // A grey such as 2D2D2D has no hue, and going on would divide by zero.
    if (diff == 0) return {.value = max};

    // Hue is counted in sixths of the circle, offset by which channel is largest. In 30D183 green
    // leads, so (131 - 48) / 161 + 2 gives about 2.52 sixths, a hue of 0.42.
    double sixths = (r - g) / diff + 4;
    if (r == max) {
        sixths = std::fmod((g - b) / diff, 6);
    } else if (g == max) {
        sixths = (b - r) / diff + 2;
    }
    const double hue = sixths / 6;
    // For FF525B the sixths are (82 - 91) / 173, about -0.05; the whole turn added here brings the
    // hue to 0.99.
    return {hue < 0 ? hue + 1 : hue, diff / max, max};
}

double ShadeBrightness(int index) {
    if (index < 60) return 1;
    if (index < 80) return 0.95;
    return index < 90 ? 0.85 : 0.80;
}

// Channels must lie within 0 to 1, as the cast does not clamp. The fraction is dropped: 209
// darkened to 0.95 gives 198.55, stored as 198.
Color32 Opaque(double r, double g, double b) {
    const auto byte = [](double channel) {
        return static_cast<std::uint8_t>(FloorToInt(channel * 255));
    };
    return {byte(r), byte(g), byte(b), 255};
}

}  // namespace

// The position in this list is the colour id, so its order has to match Names.
const std::array<Color32, ColorCount>& MainColors() {
    static const std::array<Color32, ColorCount> colors{
        Hex("EDE4D7"),  // white
        Hex("30D183"),  // green
        Hex("46D9FF"),  // cyan
        Hex("2982F4"),  // blue
        Hex("65392D"),  // brown
        Hex("B672FD"),  // purple
        Hex("FFCAA9"),  // powder
        Hex("FFDF48"),  // yellow
        Hex("FF525B"),  // red
        Hex("92EF4D"),  // emerald green
        Hex("FF7E27"),  // orange
        Hex("2D2D2D"),  // black
        Hex("0C7E1C"),  // dark green
        Hex("9C225E"),  // burgundy
        Hex("696CAF"),  // grayish blue
        Hex("C8C5FF"),  // light purple
        Hex("FFC5E0"),  // pink
        Hex("C5FFE4"),  // teal
    };
    return colors;
}

const ShadeTable& OtherColors() {
    static const ShadeTable shades = BuildOtherColors();
    return shades;
}

Color32 Get(int color) {
    return MainColors()[ClampColor(color)];
}

Color32 GetBuiltShade(int color, int index) {
    return OtherColors()[ClampColor(color)][std::clamp(index, 0, ShadeCount - 1)];
}

Color32 RandomShade(int color, Random& random) {
    return random.NextDouble() < 0.5 ? GetBuiltShade(color, random.Next(ShadeCount)) : Get(color);
}

Color32 Hex(std::string_view text) {
    const std::string code = "#" + std::string(text);
    const std::optional<Color> color = text.size() == 6 ? Color::Parse(code) : std::nullopt;
    if (!color) throw std::invalid_argument(code + " is not a colour of six hexadecimal digits.");
    return color->ToBytes();
}

Color32 HSVColor(double hue, double saturation, double value) {
    const double sixths = std::fmod(hue, 1) * 6;
    const int sector = FloorToInt(sixths);
    const double fraction = sixths - sector;
    const double p = value * (1 - saturation);
    const double q = value * (1 - fraction * saturation);
    const double t = value * (1 - (1 - fraction) * saturation);
    // Within a sector one channel stays at value, one at p, and the third moves between them: q
    // falls and t rises as the fraction grows.
    switch (sector % 6) {
        case 0: return Opaque(value, t, p);
        case 1: return Opaque(q, value, p);
        case 2: return Opaque(p, value, t);
        case 3: return Opaque(p, q, value);
        case 4: return Opaque(t, p, value);
        default: return Opaque(value, p, q);
    }
}

// Must not read OtherColors, directly or through GetBuiltShade, since it runs while that table is
// being initialised.
ShadeTable BuildOtherColors() {
    ShadeTable shades;
    for (int color = 0; color < ColorCount; ++color) {
        const Hsv main = ToHsv(Get(color));
        for (int index = 0; index < ShadeCount; ++index) {
            shades[color][index] =
                HSVColor(main.hue, main.saturation, main.value * ShadeBrightness(index));
        }
    }
    return shades;
}

}  // namespace velmoria::SandPalette
