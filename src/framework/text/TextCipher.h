// What the text ciphers share. cmake/EncipherTexts.cmake enciphers the language files with the
// same values: a change here needs the same change there.
#pragma once

#include <string_view>

namespace velmoria::TextCipher {

inline constexpr std::string_view Salt = "velmoria.salt.01";
inline constexpr std::string_view Iv = "velmoria.text.iv";
inline constexpr int Iterations = 10000;
inline constexpr std::size_t KeySize = 32;

}  // namespace velmoria::TextCipher
