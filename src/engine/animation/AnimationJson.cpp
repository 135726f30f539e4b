/*
 * Checks the shape of animation JSON and reads vectors from it, throwing an AnimationError that
 * quotes the offending name or value.
 */
#include "engine/animation/AnimationJson.h"

#include <algorithm>

#include <fmt/format.h>

namespace velmoria::AnimationJson {

void ExpectKeys(const Json& object, std::string_view name,
                std::initializer_list<std::string_view> keys) {
    if (!object.IsObject()) throw AnimationError(fmt::format("\"{}\" is not an object", name));
    for (const Json::Member& member : object.Members()) {
        // Only unknown keys are refused. A key that is left out passes, and the caller has to
        // supply its default.
        if (std::ranges::find(keys, member.key) == keys.end()) {
            throw AnimationError(fmt::format("\"{}\" has an unknown key \"{}\"", name, member.key));
        }
    }
}

Vec3 ReadVector(const Json& value, Vec3 fallback) {
    if (value.IsNull()) return fallback;
    if (value.IsNumber()) return Vec3(value.AsFloat());
    const Json::Array& items = value.Items();
    if (items.size() < 2 || items.size() > 3 || !std::ranges::all_of(items, &Json::IsNumber)) {
        throw AnimationError(value.Dump() + " is neither a number nor a vector");
    }
    // 2 gives (2, 2, 2), but [1, 2] gives (1, 2, 0).
    return {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

}  // namespace velmoria::AnimationJson
