// Tolerant reads of level data: whatever is missing or unreadable gives the caller's fallback.
#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

namespace velmoria::SandJson {

/// The member under `key`; a null value when there is none or `json` is no object.
inline const Json& Get(const Json& json, std::string_view key) {
    return json[key];
}

/// A string's characters or any other value as it is written; empty for null.
std::string Text(const Json& value);

/// An integer, or a fraction cut toward zero. What does not fit 32 bits is unreadable.
int Number(const Json& value, int fallback);
int Int(const Json& json, std::string_view key, int fallback);

/// Never NaN, but infinite for a number beyond the range of a float.
float Float(const Json& value, float fallback);

std::string String(const Json& json, std::string_view key, std::string_view fallback);

}  // namespace velmoria::SandJson
