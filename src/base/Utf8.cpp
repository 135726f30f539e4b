/*
 * Converts between UTF-8, UTF-16 and code points, putting Replacement where the input is invalid.
 * Text coming in goes through Repaired before the library's unchecked conversions, which need
 * valid input. Code points going out go through Encode, which makes the same check for each one.
 * IsBlank, Length and Substring work on the decoded characters, so each call costs a pass over the
 * whole text.
 */
#include "base/Utf8.h"

#include <iterator>

#include <utf8.h>

namespace velmoria::Utf8 {
namespace {

constexpr char32_t FirstLead = 0xD800;
constexpr char32_t FirstTrail = 0xDC00;
constexpr char32_t LastTrail = 0xDFFF;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCharacter = 0x10FFFF;

bool IsLead(char32_t unit) {
    return unit >= FirstLead && unit < FirstTrail;
}

bool IsTrail(char32_t unit) {
    return unit >= FirstTrail && unit <= LastTrail;
}

}  // namespace

std::string Repaired(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), Replacement);
    return valid;
}

std::u32string Decode(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Surrogates are not characters of their own, and nothing lies above LastCharacter; the
        // unchecked append would write either as invalid UTF-8.
        const bool valid = character <= LastCharacter && !IsLead(character) && !IsTrail(character);
        utf8::unchecked::append(valid ? character : Replacement, std::back_inserter(text));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    // The library's own conversion throws on half a surrogate pair; Encode replaces it.
    std::u32string characters;
    for (const char16_t unit : units) {
        // A trail joins only a lead directly before it. The joined character is no lead, so a
        // second trail stays alone and is replaced in Encode.
        if (IsTrail(unit) && !characters.empty() && IsLead(characters.back())) {
            const char32_t high = characters.back() - FirstLead;
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            characters.back() = FirstPaired + (high << 10) + (unit - FirstTrail);
        } else {
            characters += unit;
        }
    }
    return Encode(characters);
}

bool IsBlank(std::string_view text) {
    constexpr std::u32string_view WhiteSpace =
        U"\t\n\v\f\r \x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
        U"\u200A\u2028\u2029\u202F\u205F\u3000";
    // An empty text counts as blank. Invalid bytes do not, as U+FFFD is not in the list.
    return Decode(text).find_first_not_of(WhiteSpace) == std::u32string::npos;
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = Decode(text);
    // substr would throw for a start past the end; a `count` that is too large is merely cut
    // short.
    if (first >= characters.size()) return {};
    return Encode(std::u32string_view(characters).substr(first, count));
}

}  // namespace velmoria::Utf8
