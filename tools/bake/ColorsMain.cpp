// velmoria-bake-colors: the build's step for assets that differ only by sand colour. Each line of
// the source with a "$" in it is written once for every colour, or for the one that is named.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Text.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {
namespace {

constexpr float AtlasColumns = 20;

std::string Hex(Color color) {
    const Color32 bytes = color.ToBytes();
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

std::string Expand(std::string line, int colorId) {
    const Color color = Color::FromBytes(SandPalette::Get(colorId));
    const std::pair<std::string_view, std::string> values[] = {
        {"$name", std::string(SandPalette::Names[colorId])},
        {"$index", std::to_string(colorId)},
        {"$left", fmt::format("{}", static_cast<float>(colorId) / AtlasColumns)},
        {"$color", Hex(color)},
        // Cubing deepens the hue, where darkening alone would turn pale colours grey.
        {"$shade", Hex(Lerp(color, color * color * color, 0.7f) * 0.64f)},
        {"$tint", Hex(Lerp(color, Color::White, 0.6f))},
    };
    for (const auto& [key, value] : values) {
        for (std::size_t at = 0; (at = line.find(key)) != std::string::npos;) {
            line.replace(at, key.size(), value);
        }
    }
    return line + '\n';
}

std::string ExpandLines(std::string_view source, std::string_view onlyColor) {
    if (!onlyColor.empty() && std::ranges::count(SandPalette::Names, onlyColor) == 0) {
        Fail("there is no colour {}", onlyColor);
    }
    std::string text;
    for (const std::string_view line : Split(source, '\n')) {
        if (line.find('$') == std::string_view::npos) {
            text.append(line).push_back('\n');
            continue;
        }
        for (int id = 0; id < SandPalette::ColorCount; ++id) {
            if (onlyColor.empty() || onlyColor == SandPalette::Names[id])
                text += Expand(std::string(line), id);
        }
    }
    return text;
}

}  // namespace
}  // namespace velmoria

int main(int argc, char** argv) try {
    using namespace velmoria;
    if (argc < 3 || argc > 4) Fail("usage: velmoria-bake-colors <source> <asset> [colour]");
    WriteFile(argv[2], ExpandLines(ReadFile(argv[1]), argc > 3 ? argv[3] : ""));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    velmoria::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
