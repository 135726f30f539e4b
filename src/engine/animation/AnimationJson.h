// What the readers of clips and skeletons share. Faults are thrown as `AnimationError`.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/animation/Curve.h"

namespace velmoria::AnimationJson {

/// Refuses anything but an object with these keys, so that a misspelt one does not go unnoticed.
void ExpectKeys(const Json& object, std::string_view name,
                std::initializer_list<std::string_view> keys);
/// Reads [x, y], [x, y, z] or one number for all; null gives `fallback`.
Vec3 ReadVector(const Json& value, Vec3 fallback = Vec3(0));

}  // namespace velmoria::AnimationJson
