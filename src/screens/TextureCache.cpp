/*
 * Keeps textures by name, each stamped from a counter that Add and Use move on, and trims by
 * erasing the unshown entry with the lowest stamp.
 */
#include "screens/TextureCache.h"

namespace velmoria {

void TextureCache::Add(const std::string& name, std::shared_ptr<Texture> texture) {
    entries_[name] = {std::move(texture), ++clock_};
}

std::shared_ptr<Texture> TextureCache::Use(const std::string& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    found->second.used = ++clock_;
    return found->second.texture;
}

void TextureCache::Trim(std::size_t capacity,
                        const std::function<bool(const std::string&)>& isShown) {
    while (entries_.size() > capacity) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            // No two stamps are equal, so the order is clear. Newer entries are passed over before
            // isShown is asked.
            if (oldest != entries_.end() && oldest->second.used < entry->second.used) continue;
            if (!isShown(entry->first)) oldest = entry;
        }
        if (oldest == entries_.end()) return;
        entries_.erase(oldest);
    }
}

}  // namespace velmoria
