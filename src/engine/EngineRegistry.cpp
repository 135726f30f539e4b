/*
 * Fills the asset and component registries with the engine's own kinds. Assets are keyed by file
 * extension, each with a function that turns the file into an object; components are keyed by the
 * name given here.
 */
#include "engine/EngineRegistry.h"

#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/RenderRegistry.h"
#include "engine/text/WorldText.h"
#include "engine/ui/UIRegistry.h"

namespace velmoria {
namespace {

void RegisterAssets() {
    Assets::RegisterJson<SkeletonData>(".skeleton", [](const Json& json, const std::string&) {
        return SkeletonData::Parse(json);
    });
    Assets::Register<AudioClip>(
        ".mp3", [](AssetFile file) { return AudioClip::DecodeMp3(file.path.stem(), file.bytes); });
    // Both extensions give a plain TextAsset, so a .json file is not parsed at this point. `file`
    // is taken by value, which lets its bytes be moved out.
    for (const char* extension : {".txt", ".json"}) {
        Assets::Register<TextAsset>(
            extension, [](AssetFile file) { return TextAsset{std::move(file.bytes)}; });
    }
    // Prefabs and scenes are both a Template, which also receives its address.
    for (const char* extension : {".prefab", ".scene"}) {
        Assets::RegisterJson<Template>(extension, [](const Json& json, const std::string& address) {
            return Template(json, address);
        });
    }
}

void RegisterComponents(ComponentRegistry& registry) {
    RegisterUIComponents(registry);
    // The string is the lookup key and is independent of the class name, so renaming the class
    // need not touch content.
    registry.Add<WorldText>("WorldText");
    registry.Add<Animation>("Animation");
    registry.Add<SkeletonGraphic>("SkeletonGraphic");
    registry.Add<SkeletonRenderer>("SkeletonRenderer");
}

}  // namespace

void RegisterEngine() {
    RegisterAssets();
    RegisterRendering();
    RegisterComponents(ComponentRegistry::Current());
}

}  // namespace velmoria
