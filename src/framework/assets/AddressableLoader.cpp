/*
 * Holds the parts of the loader that need no template: typed shortcuts, the making of addresses,
 * the error reports and the lookup of labels.
 */
#include "framework/assets/AddressableLoader.h"

#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"

namespace velmoria {

void AddressableLoader::LoadSprite(std::string_view bundle, std::string_view path,
                                   LoadObj<Sprite> handle) {
    LoadRes<Sprite>(bundle, path, std::move(handle));
}

void AddressableLoader::LoadPrefab(std::string_view bundle, std::string_view path,
                                   LoadObj<Template> handle) {
    LoadRes<Template>(bundle, path, std::move(handle));
}

Task<> AddressableLoader::LoadSceneRun(std::string key, std::function<void(Scene&)> run) {
    co_await LoadScene(std::move(key));
    // Reached only when the load has succeeded; an exception from it leaves the coroutine before
    // this line.
    if (run) run(Scene::Current());
}

std::string AddressableLoader::AddressOf(std::string_view bundle, std::string_view path) {
    // Joined without a separator: "Sprites" and "/a" end the address in "Sprites/a".
    return fmt::format("{}{}{}", AddressRoot, bundle, path);
}

void AddressableLoader::ReportAddress(const std::string& address, const std::exception& error) {
    Log::Error("Addressables load failed: {}\n{}", address, error.what());
}

// The error goes unused, but the signature must match Report, through which Load calls either
// function.
void AddressableLoader::ReportPath(const std::string& address, const std::exception&) {
    Log::Error("Failed to load asset at path: {}", address);
}

std::optional<std::vector<std::string>> AddressableLoader::Locate(const std::string& label) {
    try {
        return Assets::Locate(label);
    } catch (const std::exception&) {
        Log::Error("Failed to load resources with label: {}", label);
        // Lets LoadAllAssetsByLabel tell an unknown label from a known one whose assets all
        // failed, which gives an empty list.
        return std::nullopt;
    }
}

}  // namespace velmoria
