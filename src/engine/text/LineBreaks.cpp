#include "engine/text/LineBreaks.h"

#include <string_view>

namespace velmoria {
namespace {

constexpr std::u32string_view Closing =
    U"!%),.:;?]}"
    U"’”…‰、。々〉》」』】〕〗〞・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ！％），．：；？］｝～";
constexpr std::u32string_view Opening = U"$([{£¥‘“〈《「『【〔〖〝（［｛￥";

/// From here on the scripts set no spaces between words, and break between any two characters.
constexpr char32_t FirstIdeograph = 0x2E80;

}  // namespace

bool IsBreakingSpace(char32_t character) {
    return character == ' ' || character == '\t' || character == U'\u3000';
}

bool IsClosingPunctuation(char32_t character) {
    return Closing.find(character) != Closing.npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after) || IsClosingPunctuation(after)) return false;
    if (Opening.find(before) != Opening.npos) return false;
    return IsBreakingSpace(before) || before == '-' || before >= FirstIdeograph ||
           after >= FirstIdeograph;
}

}  // namespace velmoria
