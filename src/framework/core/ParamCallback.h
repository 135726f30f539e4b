// Holds a callback that takes an argument list.
#pragma once

#include <functional>
#include <utility>

#include "framework/core/Args.h"

namespace velmoria {

struct ParamCallback {
    explicit ParamCallback(std::function<void(const Args&)> action) : callback(std::move(action)) {}

    std::function<void(const Args&)> callback;
};

}  // namespace velmoria
