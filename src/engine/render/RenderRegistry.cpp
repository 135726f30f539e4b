/*
 * Tells the asset and component registries how to make the renderer's types. File extensions are
 * tied to loaders, which run on a file's bytes or its parsed JSON, and component names are tied to
 * their classes. Pictures and JSON assets both end up as sprites.
 */
#include "engine/render/RenderRegistry.h"

#include "base/Files.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshDescription.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace velmoria {
namespace {

// Takes the file by value, as it moves the address out and extends the path.
Sprite LoadSprite(AssetFile file) {
    Sprite sprite{std::make_shared<Texture>(Bitmap::Decode(file.bytes))};
    sprite.texture->name = std::move(file.address);
    // Appends to the whole file name: "hero.png" has its settings in "hero.png.sprite" beside it.
    // Without that file the border keeps its default.
    if (const auto settings = file.path += ".sprite"; std::filesystem::exists(settings)) {
        const Json json = Json::ParseWithComments(ReadFile(settings));
        Fields fields(json);
        fields.Read("border", sprite.border);
        fields.Finish();
    }
    return sprite;
}

/// A sprite made from a picture that it shares: {"picture": "@...", "border": [l, b, r, t]}.
Sprite DerivedSprite(const Json& json, const std::string&) {
    Fields fields(json);
    // A copy, so a border read here leaves the picture's own sprite as it was, while both show one
    // texture.
    Sprite sprite = *fields.Get<AssetHandle<Sprite>>("picture");
    fields.Read("border", sprite.border);
    fields.Finish();
    return sprite;
}

}  // namespace

void RegisterRendering() {
    for (const char* extension : {".png", ".jpg"}) Assets::Register<Sprite>(extension, LoadSprite);
    Assets::RegisterJson<Sprite>(".asset", DerivedSprite);
    Assets::Register<Shader>(
        ".shader", [](const AssetFile& file) { return Shader(file.address, file.bytes); });
    Assets::RegisterJson<Mesh>(
        ".mesh", [](const Json& json, const std::string&) { return BuildMesh(json); });
    // Unlike a mesh, a material is also given its address.
    Assets::RegisterJson<Material>(".mat", [](const Json& json, const std::string& address) {
        return Material(json, address);
    });

    ComponentRegistry& components = ComponentRegistry::Current();
    components.Add<BoxCollider>("BoxCollider");
    components.Add<Camera>("Camera");
    components.Add<DirectionalLight>("DirectionalLight");
    components.Add<MeshRenderer>("MeshRenderer");
}

}  // namespace velmoria
