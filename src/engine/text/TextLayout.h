// Sets a text in a box: lines, alignment, automatic size and ellipsis.
#pragma once

#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/text/RichText.h"

namespace velmoria {

class Font;

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

enum class TextOverflow {
    /// What does not fit runs past the box.
    Overflow,
    /// What does not fit gives way to "…". The first line is shown however low the box is.
    Ellipsis,
};

struct TextFormat {
    float fontSize = 30;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = false;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    /// When false, colour tags are still taken out of the text, but colour nothing.
    bool tagColors = true;
    /// Added between lines, in hundredths of the font size.
    float lineSpacing = 0;
    /// Takes the largest size of the range at which the text fits, in place of `fontSize`.
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;

    bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
    struct Placed {
        StyledCharacter character;
        /// Where the character begins, on the base line.
        Vec2 pen{};
    };

    static TextLayout Of(std::string_view text, Font& font, const TextFormat& format, Rect box);

    /// Without line ends and the spaces before them.
    std::vector<Placed> characters;
    float fontSize = 0;
    int lineCount = 0;
    /// The widest line, and the height of all lines.
    Vec2 size{};
};

}  // namespace velmoria
