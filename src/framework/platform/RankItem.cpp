/*
 * Shortens scores and names for display.
 */
#include "framework/platform/RankItem.h"

#include <fmt/core.h>

#include "base/Utf8.h"

namespace velmoria {

// 12345 gives "1.23万", while 9999 and any negative score are written in full.
std::string RankItem::FormatScore(std::int64_t score) {
    constexpr int Wan = 10000;
    if (score < Wan) return std::to_string(score);
    return fmt::format("{:.2f}万", static_cast<float>(score) / Wan);
}

std::string RankItem::FormatName(std::string_view name) {
    constexpr std::size_t MaxLength = 8;
    // Counts characters, not bytes, so a multi-byte character isn't cut in two.
    if (Utf8::Length(name) <= MaxLength) return std::string(name);
    return Utf8::Substring(name, 0, MaxLength) + "...";
}

}  // namespace velmoria
