/*
 * Loads the prefabs and materials of a level into two maps and hands out instances and shared
 * materials from them by name. Load makes one LoadInto task per asset; a task passes its exception
 * on as a value, and FailWithFirst goes through the tasks and throws the first one it meets. Make
 * and FindMaterial give something empty for an unknown name, so the keys used in Load must match
 * the names that callers ask for.
 */
#include "puzzle/view/WorldAssets.h"

#include <vector>

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "framework/core/PortGMState.h"
#include "puzzle/data/SandLevelConfig.h"
#include "puzzle/model/SandBucket.h"

namespace velmoria {
namespace {

constexpr const char* LevelPrefabs[] = {
    "entities/bucket",
    "entities/bucketThreeInOne",
    "entities/bucketConnection",
    "entities/bucketKey",
    "entities/bucketLock",
    "entities/bucketQuestionMark",
    "entities/bucketIce",
    "entities/bucketBox",
    "entities/key",
    "entities/colorBlock",
    "entities/connectionLine",
    "vfx/hideVfx",
    "vfx/threeInOneVfx",
    "track",
};

std::string PrefabAddress(std::string_view name) {
    return fmt::format("Assets/Addressables/Pelora/Prefabs/level/{}.prefab", name);
}

std::string ModelAddress(std::string_view file) {
    return fmt::format("Assets/Addressables/Pelora/WeChat/models/{}", file);
}

std::string MaterialAddress(std::string_view name) {
    return fmt::format("Assets/Addressables/Pelora/Generated/Materials/level/materials/{}.mtl.mat",
                       name);
}

// Wing and bucket materials share one map and the same colour names; the prefix keeps their keys
// apart.
std::string WingName(std::string_view colorName) {
    return fmt::format("wings/{}", colorName);
}

/// Reads the cells as the session does, so that the two cannot disagree about a bucket's kind.
bool HasBucket(const SandLevelConfig& level, bool (SandBucket::*isWanted)() const) {
    for (const auto& row : level.hezi) {
        for (const std::string& cell : row) {
            const std::optional<SandBucket> bucket = SandBucket::Parse(cell, level);
            if (bucket && (*bucket.*isWanted)()) return true;
        }
    }
    return false;
}

// Takes the tasks by value so that they live in this coroutine, since Load itself returns before
// they are done. The first failure is the first in the list, not the first in time.
Task<> FailWithFirst(std::vector<Task<std::exception_ptr>> loads) {
    for (const auto& load : loads) {
        if (const std::exception_ptr failure = co_await load) std::rethrow_exception(failure);
    }
}

}  // namespace

// The name and the address are copies because they must outlast the caller's temporaries during
// the wait. The shelf is a reference to a member, so this object has to outlive the task.
template <class T>
Task<std::exception_ptr> WorldAssets::LoadInto(Shelf<T>& shelf, std::string name,
                                               std::string address) {
    try {
        if (!shelf.contains(name)) shelf.emplace(name, co_await Assets::Load<T>(address));
    } catch (const std::exception&) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

Task<> WorldAssets::Load(const SandLevelConfig& level) {
    std::vector<Task<std::exception_ptr>> loads;
    const auto loadBucketMaterial = [&](std::string_view name) {
        // The key leaves out the folder: questionMark is stored under that name but loaded from
        // bucket/questionMark.
        loads.push_back(LoadInto(materials_, std::string(name),
                                 MaterialAddress(fmt::format("bucket/{}", name))));
    };
    for (const char* name : LevelPrefabs) {
        loads.push_back(LoadInto(prefabs_, name, PrefabAddress(name)));
    }
    for (std::string_view name : ColorTextures) loadBucketMaterial(name);
    for (const char* name : {"bucketDefault", "bucketOutline", "questionMark"}) {
        loadBucketMaterial(name);
    }
    // One string is both the key and a part of the address. A later Load with another belt
    // replaces it, while the earlier material stays in the map.
    beltMaterial_ = "conveyorBelt/" + PortGMState::GetOverride("bg", level.bg);
    loads.push_back(LoadInto(materials_, beltMaterial_, MaterialAddress(beltMaterial_)));

    if (HasBucket(level, &SandBucket::IsFly)) {
        loads.push_back(LoadInto(prefabs_, "entities/bucketFly", ModelAddress("bucketFly.prefab")));
        for (std::string_view name : ColorTextures) {
            loads.push_back(LoadInto(materials_, WingName(name),
                                     ModelAddress(fmt::format("wings-{}.mat", name))));
        }
    }
    if (HasBucket(level, &SandBucket::IsHuge)) {
        loads.push_back(
            LoadInto(prefabs_, "entities/bucketHuge", ModelAddress("bucketHuge.prefab")));
    }
    return FailWithFirst(std::move(loads));
}

Instance WorldAssets::Make(std::string_view name, Node& parent) const {
    // The map's transparent comparison finds a string_view without building a string for it.
    const auto found = prefabs_.find(name);
    return found == prefabs_.end() ? Instance() : Instance(found->second.Share(), &parent);
}

std::shared_ptr<const Material> WorldAssets::FindMaterial(std::string_view name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : found->second.Shared();
}

std::shared_ptr<const Material> WorldAssets::WingMaterial(std::string_view colorName) const {
    return FindMaterial(WingName(colorName));
}

void Paint(Node& object, const std::shared_ptr<const Material>& material) {
    if (!material) return;
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        renderer->material = material;
    }
}

}  // namespace velmoria
