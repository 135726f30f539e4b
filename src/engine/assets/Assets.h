// Assets by address. An address is a file's path from the program's folder, such as
// "Assets/Addressables/BeachUI/beach-background.png"; inside assets, "@" stands for
// "Assets/Addressables/". The file's extension chooses the loader, and with it the asset's type.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"

namespace velmoria {

/// What ".txt" and ".json" files load as.
struct TextAsset {
    std::string text;
};

/// A file as its loader gets it.
struct AssetFile {
    std::string address;
    std::filesystem::path path;
    std::string bytes;
};

namespace detail {

struct AssetLoader {
    const std::type_info* type = nullptr;
    /// One of the two is set.
    std::function<std::shared_ptr<const void>(AssetFile)> decode;
    std::function<std::shared_ptr<const void>(const Json&, const std::string& address)> build;
};

void AddAssetLoader(std::string extension, AssetLoader loader);
Task<std::shared_ptr<AssetEntry>> LoadEntry(std::string address);
std::shared_ptr<AssetEntry> LoadEntryNow(std::string_view address);

}  // namespace detail

namespace Assets {

/// Reads the catalogue of labels, and fails when the assets are not there.
Task<> Start();

/// Never ends before the next frame. A missing, damaged or mistyped asset throws an error that
/// names its address.
template <class T>
Task<AssetHandle<T>> Load(std::string address) {
    co_return AssetHandle<T>(co_await detail::LoadEntry(std::move(address)));
}

/// Blocks unless the asset is loaded already, as those are that the asset being built names.
template <class T>
AssetHandle<T> LoadNow(std::string_view address) {
    return AssetHandle<T>(detail::LoadEntryNow(address));
}

/// The address with a leading "@" written out.
std::string FullAddress(std::string_view address);
bool Exists(std::string_view address);
/// The file at an address. Throws for an address that would leave the `Assets` folder.
std::filesystem::path PathOf(std::string_view address);
/// The addresses that carry a label, in order. Throws for an unknown label.
std::vector<std::string> Locate(std::string_view label);
/// The addresses of all assets that somebody holds, in order.
std::vector<std::string> Held();

/// `decode` runs on the worker thread.
template <class T>
void Register(std::string extension, std::function<T(AssetFile)> decode) {
    detail::AddAssetLoader(std::move(extension),
                           {.type = &typeid(T), .decode = [decode](AssetFile file) {
                                return std::shared_ptr<const T>(new T(decode(std::move(file))));
                            }});
}

/// For assets written as JSON. Each text in it that begins with "@" names an asset that is loaded
/// first and held as long as this one; `build` then runs on the main thread.
template <class T>
void RegisterJson(std::string extension,
                  std::function<T(const Json&, const std::string& address)> build) {
    detail::AddAssetLoader(
        std::move(extension),
        {.type = &typeid(T), .build = [build](const Json& json, const std::string& address) {
             return std::shared_ptr<const T>(new T(build(json, address)));
         }});
}

/// For the engine: answers the loads that have finished.
void Update();

}  // namespace Assets
}  // namespace velmoria
