/*
 * Decodes the text and walks it once, code point by code point, while the open tags are kept as
 * state. A recognised tag changes that state and is skipped; what remains is copied out with the
 * style in force at that point. Tags need not be nested or closed, since bold is a counter and
 * colours are a stack.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "base/Text.h"
#include "base/Utf8.h"

namespace velmoria {
namespace {

// Longer than any tag, so that a text full of "<" is still read in linear time.
constexpr std::size_t LongestTag = 32;

class OpenTags {
public:
    /// Whether what stands between the brackets is a tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorPrefix = "color=";
        if (tag == "b") {
            ++bold_;
        } else if (tag == "/b") {
            // A stray closing tag must not make the count negative, or the next opening one would
            // have no effect.
            bold_ = std::max(bold_ - 1, 0);
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with(ColorPrefix)) {
            const auto color = Color::Parse(ReplaceAll(tag.substr(ColorPrefix.size()), "\"", ""));
            if (!color) return false;
            colors_.push_back(color->ToBytes());
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, colors_.empty() ? std::nullopt : std::optional(colors_.back()), bold_ > 0};
    }

private:
    std::vector<Color32> colors_;
    int bold_ = 0;
};

}  // namespace

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool richText) {
    const std::u32string codes = Utf8::Decode(text);
    std::vector<StyledCharacter> characters;
    characters.reserve(codes.size());
    OpenTags tags;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (richText && codes[i] == '<') {
            const auto rest = std::u32string_view(codes).substr(i + 1, LongestTag);
            const std::size_t end = rest.find('>');
            if (end != rest.npos && tags.Apply(ToLower(Utf8::Encode(rest.substr(0, end))))) {
                // For a bold tag at i = 0, end is 1, so i becomes 2 and the loop's own step moves
                // on to 3.
                i += end + 1;
                continue;
            }
        }
        characters.push_back(tags.Style(codes[i]));
    }
    return characters;
}

}  // namespace velmoria
