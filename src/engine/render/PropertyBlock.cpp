/*
 * Keeps vectors and textures in two lists of named entries, searched from the front. Setting a
 * name again overwrites its entry, so names stay unique within a list.
 */
#include "engine/render/PropertyBlock.h"

namespace velmoria {
namespace {

auto Find(auto& entries, std::string_view name) -> decltype(&entries[0].second) {
    for (auto& [key, value] : entries) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Set(auto& entries, std::string_view name, auto value) {
    if (auto* entry = Find(entries, name)) {
        *entry = std::move(value);
    } else {
        entries.emplace_back(name, std::move(value));
    }
}

}  // namespace

void PropertyBlock::SetVector(std::string_view name, Vec4 value) {
    Set(vectors_, name, value);
}

void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Set(textures_, name, std::move(texture));
}

void PropertyBlock::Clear() {
    vectors_.clear();
    textures_.clear();
}

// Points into the list, so it holds only until a new name is added or the block is cleared.
const Vec4* PropertyBlock::FindVector(std::string_view name) const {
    return Find(vectors_, name);
}

const Texture* PropertyBlock::FindTexture(std::string_view name) const {
    const auto* texture = Find(textures_, name);
    // Null both for a missing entry and for one that holds no texture.
    return texture ? texture->get() : nullptr;
}

}  // namespace velmoria
