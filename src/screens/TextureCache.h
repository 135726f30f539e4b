// Textures by name, of which those that were used longest ago go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmoria {

class Texture;

class TextureCache {
public:
    /// Counts as a use.
    void Add(const std::string& name, std::shared_ptr<Texture> texture);
    /// Null when it is not here.
    std::shared_ptr<Texture> Use(const std::string& name);
    /// Drops textures until `capacity` are left, or only those that are shown.
    void Trim(std::size_t capacity, const std::function<bool(const std::string&)>& isShown);
    void Clear() { entries_.clear(); }

    bool Contains(const std::string& name) const { return entries_.contains(name); }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::int64_t used = 0;
    };

    std::map<std::string, Entry> entries_;
    std::int64_t clock_ = 0;
};

}  // namespace velmoria
