/*
 * Turns one argument of an untyped list into text by trying a fixed row of types in turn.
 */
#include "framework/core/Args.h"

#include <cstdint>
#include <string_view>

#include <fmt/format.h>

namespace velmoria {
namespace {

template <class T, class... Others>
std::optional<std::string> FormatAs(const Args& list, std::size_t index) {
    // The stored type must match exactly: a bool fits none of the types and ends in nullopt, as an
    // index past the end does.
    if (const T* value = ArgAt<T>(list, index)) return fmt::format("{}", *value);
    if constexpr (sizeof...(Others) > 0) {
        return FormatAs<Others...>(list, index);
    } else {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> ArgText(const Args& list, std::size_t index) {
    return FormatAs<std::string, const char*, std::string_view, int, std::int64_t, float, double>(
        list, index);
}

}  // namespace velmoria
