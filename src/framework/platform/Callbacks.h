// The shapes in which the platform and the cloud answer. Any of them may be left empty.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace velmoria {

using DoneCallback = std::function<void()>;
using FlagCallback = std::function<void(bool success)>;
using TextCallback = std::function<void(const std::string& text)>;
using ResultCallback = std::function<void(bool success, const std::string& text)>;

template <class Callback, class... Values>
void Answer(const Callback& callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

}  // namespace velmoria
