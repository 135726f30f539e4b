// The asset system's loads as callbacks, for the framework's managers. A callback never runs before
// the call that started its load has returned. A failed load is logged and gives an empty handle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "framework/assets/IGameBundle.h"
#include "framework/core/UnityAllSceneSingleton.h"

namespace velmoria {

struct Sprite;
class Template;

class AddressableLoader : public UnityAllSceneSingletonVisible<AddressableLoader> {
public:
    /// The receiver owns the reference. Without a receiver, the asset stays loaded for the run.
    template <class T>
    using LoadObj = std::function<void(AssetHandle<T>)>;
    /// Nothing when the label is unknown; otherwise the assets that loaded.
    template <class T>
    using LoadList = std::function<void(std::optional<std::vector<AssetHandle<T>>>)>;

    template <class T>
    void LoadByAddress(std::string address, LoadObj<T> handle) {
        Load<T>(std::move(address), &ReportAddress, std::move(handle));
    }

    /// Nothing is put between the folder and the path, so the path begins with "/".
    template <class T>
    void LoadRes(std::string_view bundle, std::string_view path, LoadObj<T> handle) {
        Load<T>(AddressOf(bundle, path), &ReportPath, std::move(handle));
    }
    template <class T>
    void LoadRes(IGameBundle bundle, std::string_view path, LoadObj<T> handle) {
        LoadRes<T>(NameOf(bundle), path, std::move(handle));
    }
    void LoadSprite(std::string_view bundle, std::string_view path, LoadObj<Sprite> handle);
    void LoadPrefab(std::string_view bundle, std::string_view path, LoadObj<Template> handle);

    template <class T>
    Task<> LoadAllAssetsByLabel(std::string label, LoadList<T> handle);

    /// Replaces the loaded scene by the one of that name, and then calls `run`.
    Task<> LoadSceneRun(std::string key, std::function<void(Scene&)> run);

    template <class T>
    void ReleaseAsset(AssetHandle<T>& asset) {
        if (!asset) Log::Warning("Attempted to release a null asset.");
        asset.Release();
    }

private:
    using Report = void (*)(const std::string& address, const std::exception& error);

    static std::string AddressOf(std::string_view bundle, std::string_view path);
    static void ReportAddress(const std::string& address, const std::exception& error);
    static void ReportPath(const std::string& address, const std::exception& error);
    static std::optional<std::vector<std::string>> Locate(const std::string& label);

    template <class T>
    Task<> Load(std::string address, Report report, LoadObj<T> handle);

    std::vector<std::shared_ptr<void>> unclaimed_;
};

template <class T>
Task<> AddressableLoader::Load(std::string address, Report report, LoadObj<T> handle) {
    AssetHandle<T> asset;
    try {
        asset = co_await Assets::Load<T>(address);
    } catch (const std::exception& error) {
        report(address, error);
    }
    if (handle) {
        handle(std::move(asset));
    } else if (asset) {
        unclaimed_.push_back(std::make_shared<AssetHandle<T>>(std::move(asset)));
    }
}

template <class T>
Task<> AddressableLoader::LoadAllAssetsByLabel(std::string label, LoadList<T> handle) {
    co_await NextFrame();
    std::optional<std::vector<AssetHandle<T>>> assets;
    if (const auto addresses = Locate(label)) {
        std::vector<Task<AssetHandle<T>>> loads;
        for (const std::string& address : *addresses) loads.push_back(Assets::Load<T>(address));
        assets.emplace();
        for (std::size_t i = 0; i < loads.size(); ++i) {
            try {
                assets->push_back(co_await loads[i]);
            } catch (const std::exception&) {
                Log::Error("Failed to load asset: {}", (*addresses)[i]);
            }
        }
    }
    if (handle) handle(std::move(assets));
}

}  // namespace velmoria
