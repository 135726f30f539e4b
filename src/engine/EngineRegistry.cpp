#include "engine/EngineRegistry.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"

namespace velmoria {
namespace {

void RegisterAssets() {
    for (const char* extension : {".txt", ".json"}) {
        Assets::Register<TextAsset>(
            extension, [](AssetFile file) { return TextAsset{std::move(file.bytes)}; });
    }
    for (const char* extension : {".prefab", ".scene"}) {
        Assets::RegisterJson<Template>(extension, [](const Json& json, const std::string& address) {
            return Template(json, address);
        });
    }
}

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace

void RegisterEngine() {
    RegisterAssets();
    RegisterComponents(ComponentRegistry::Current());
}

}  // namespace velmoria
