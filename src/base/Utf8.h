// Texts are UTF-8, and a character is a code point. Invalid input reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace velmoria::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// With every invalid sequence replaced.
std::string Repaired(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// Whether it has nothing but white space, that of other scripts included.
bool IsBlank(std::string_view text);
/// The number of characters.
std::size_t Length(std::string_view text);
/// At most `count` characters from character `first` on; empty when that is past the end.
std::string Substring(std::string_view text, std::size_t first,
                      std::size_t count = std::string::npos);

}  // namespace velmoria::Utf8
