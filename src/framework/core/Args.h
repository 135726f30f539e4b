// The untyped argument list that views are opened with and that bus events carry.
#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmoria {

using Args = std::vector<std::any>;

/// The argument at `index` when there is one and it is a T, else null.
template <class T>
const T* ArgAt(const Args& list, std::size_t index) {
    return index < list.size() ? std::any_cast<T>(&list[index]) : nullptr;
}

template <class T>
T ArgOr(const Args& list, std::size_t index, T fallback) {
    const T* value = ArgAt<T>(list, index);
    return value ? *value : fallback;
}

/// The text form of an argument that is a text or a number.
std::optional<std::string> ArgText(const Args& list, std::size_t index);

}  // namespace velmoria
