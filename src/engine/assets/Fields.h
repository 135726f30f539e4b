// The values that a template gives a node or a component. `Read` leaves the variable as it is when
// the key is absent and throws when the value does not suit it; a key that nobody reads is an
// error.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Json.h"
#include "base/Math.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace velmoria {

class Fields {
public:
    /// References are looked for from `node` outwards, as far as `root`.
    explicit Fields(const Json& values, Node* node = nullptr, const Node* root = nullptr);

    /// Returns whether the key was there.
    template <class T>
    bool Read(std::string_view key, T& value) {
        const Json* json = Take(key);
        if (json) Convert(*json, value);
        return json != nullptr;
    }

    /// For an enumeration written by name.
    template <class Enum>
    bool Read(
        std::string_view key, Enum& value,
        std::initializer_list<std::pair<std::string_view, std::type_identity_t<Enum>>> names) {
        const Json* json = Take(key);
        if (!json) return false;
        for (const auto& [name, named] : names) {
            if (name != json->AsString()) continue;
            value = named;
            return true;
        }
        Refuse(*json, "one of its names");
    }

    template <class T>
    T Get(std::string_view key, T fallback = {}) {
        Read(key, fallback);
        return fallback;
    }

    /// The value as it stands, or null.
    const Json* Take(std::string_view key);
    /// The fields of an object within these. Call `Finish` on them after reading.
    Fields Nested(const Json& values) const { return Fields(values, node_, root_); }
    /// "." is the node itself. Any other text is a name, or a name and a path below it, and gives
    /// the nearest such node: one below this node, else one below its parent, and so on.
    Node& FindNode(std::string_view reference) const;

    /// Throws when a key was not read.
    void Finish() const;

private:
    [[noreturn]] void Refuse(const Json& json, std::string_view expected) const;

    void Convert(const Json& json, bool& value) const;
    void Convert(const Json& json, int& value) const;
    void Convert(const Json& json, float& value) const;
    void Convert(const Json& json, std::string& value) const;
    void Convert(const Json& json, Json& value) const { value = json; }
    /// "#RRGGBB" or "#RRGGBBAA".
    void Convert(const Json& json, Color& value) const;
    void Convert(const Json& json, Ref<Node>& value) const;
    void ConvertNumbers(const Json& json, float* numbers, int count) const;

    /// An array, or one number for all. A `Vec3` given two numbers keeps its z.
    template <glm::length_t Count>
    void Convert(const Json& json, glm::vec<Count, float>& value) const {
        ConvertNumbers(json, &value.x, Count == 3 && json.Size() == 2 ? 2 : Count);
    }

    /// A reference to the node that carries the component.
    template <class T>
    void Convert(const Json& json, Ref<T>& value) const {
        Ref<Node> node;
        Convert(json, node);
        value = node ? node->Get<T>() : nullptr;
        if (node && !value) Refuse(json, "a node with the component it needs");
    }

    template <class T>
    void Convert(const Json& json, AssetHandle<T>& value) const {
        if (!json.IsString() && !json.IsNull()) Refuse(json, "an address");
        value = json.IsNull() ? AssetHandle<T>() : Assets::LoadNow<T>(json.AsString());
    }

    template <class T>
    void Convert(const Json& json, std::shared_ptr<const T>& value) const {
        AssetHandle<T> asset;
        Convert(json, asset);
        value = asset.Shared();
    }

    template <class T>
    void Convert(const Json& json, std::vector<T>& values) const {
        if (!json.IsArray()) Refuse(json, "an array");
        values.clear();
        for (const Json& item : json.Items()) Convert(item, values.emplace_back());
    }

    const Json& values_;
    Node* node_;
    const Node* root_;
    std::vector<bool> read_;
    std::string_view lastKey_;
};

}  // namespace velmoria
