// The templates and materials of the level's 3D objects, all loaded before play and held by name.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {

class Material;
struct SandLevelConfig;

/// By colour id: the names of the bucket materials, the wing materials and the atlas frames.
inline constexpr const auto& ColorTextures = SandPalette::Names;

class WorldAssets : public Object {
public:
    /// Loads what the level needs and is not here yet, all at once. Fails with the first failure.
    Task<> Load(const SandLevelConfig& level);

    /// Empty when the template is not loaded.
    Instance Make(std::string_view name, Node& parent) const;
    /// These are null when the material is not loaded.
    std::shared_ptr<const Material> FindMaterial(std::string_view name) const;
    std::shared_ptr<const Material> WingMaterial(std::string_view colorName) const;
    std::shared_ptr<const Material> BeltMaterial() const { return FindMaterial(beltMaterial_); }

private:
    template <class T>
    using Shelf = std::map<std::string, AssetHandle<T>, std::less<>>;

    /// Gives its failure, if any, so that none is logged while others are still awaited.
    template <class T>
    Task<std::exception_ptr> LoadInto(Shelf<T>& shelf, std::string name, std::string address);

    Shelf<Template> prefabs_;
    Shelf<Material> materials_;
    std::string beltMaterial_;
};

/// Gives every renderer of an object the material, unless that is null.
void Paint(Node& object, const std::shared_ptr<const Material>& material);

}  // namespace velmoria
