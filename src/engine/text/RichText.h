// Reads the tags of a text: <color=#RRGGBB>, <b> and their closing forms. Anything else between
// angle brackets is text like any other.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace velmoria {

struct StyledCharacter {
    char32_t code = 0;
    /// In place of the label's colour.
    std::optional<Color32> color;
    bool bold = false;
};

/// The characters to show. With `richText` off, tags are among them.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool richText);

}  // namespace velmoria
