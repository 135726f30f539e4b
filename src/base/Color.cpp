/*
 * Turns the text of a hex colour into a Color, channel by channel, and gives nothing for text of
 * another form.
 */
#include "base/Color.h"

#include <array>
#include <charconv>

namespace velmoria {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = isShort ? 1 : 2;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // Parsing stops at the first character that is no hex digit, so "#12G" ends short and is
        // refused.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) {
            return std::nullopt;
        }
        // A short digit stands for itself doubled: 8 becomes 8 * 17 = 136, or 0x88.
        if (isShort) channels[i] *= 0x11;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace velmoria
