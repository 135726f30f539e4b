/*
 * Loads assets in steps and shares one entry among all who ask for the same address. The first
 * Advance starts a worker job that reads and decodes the file; later calls collect its result,
 * advance the assets its JSON names, and set the value once those are ready. Errors during these
 * steps are stored in the entry, and ThrowIfFailed raises them for whoever wants the value.
 */
#include "engine/assets/AssetEntry.h"

#include <map>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/async/Worker.h"

namespace velmoria {
namespace {

struct Library {
    std::map<std::string, detail::AssetLoader> loaders;
    std::map<std::string, std::weak_ptr<AssetEntry>> entries;
};

}  // namespace

std::shared_ptr<AssetEntry> AssetEntry::Acquire(std::string_view address) {
    std::string full = Assets::FullAddress(address);
    // Keyed by the full address, so "@a.png" and "Assets/Addressables/a.png" share an entry. The
    // pointer is weak: the library itself keeps no asset loaded.
    std::weak_ptr<AssetEntry>& known = PerRun<Library>().entries[full];
    // A load that failed is tried afresh.
    if (auto entry = known.lock(); entry && entry->error.empty()) return entry;
    auto entry = std::make_shared<AssetEntry>();
    known = entry;
    entry->address = std::move(full);
    return entry;
}

bool AssetEntry::Advance(bool block) {
    if (value || !error.empty()) return true;
    // The flag stays set while dependencies advance. If A names B and B names A, the inner call on
    // A throws, B stores that as its error, and A then fails because of B.
    if (std::exchange(advancing_, true)) Fail("{} depends on itself", address);
    try {
        if (!decoded_) Begin();
        if (TryFinish(block)) decoded_.reset();
    } catch (const std::exception& caught) {
        error = fmt::format("Cannot load {}: {}", address, caught.what());
        // Also breaks the circle of shared pointers between entries that name each other, which
        // would keep them alive.
        dependencies.clear();
    }
    advancing_ = false;
    return value || !error.empty();
}

void AssetEntry::ThrowIfFailed() const {
    if (!error.empty()) Fail("{}", error);
}

void AssetEntry::Begin() {
    const std::filesystem::path path = Assets::PathOf(address);
    const auto& loaders = PerRun<Library>().loaders;
    const auto loader = loaders.find(path.extension());
    if (loader == loaders.end()) Fail("no kind of asset has that extension");
    loader_ = loader->second;
    type = loader_.type;

    decoded_ = std::make_shared<Decoded>();
    // The job owns copies of all it uses and a share of the output, so it can finish even if the
    // entry is dropped meanwhile.
    job_ = PerRun<Worker>().Add([out = decoded_, decode = loader_.decode, address = address, path] {
        std::string bytes = ReadFile(path);
        if (decode) {
            out->value = decode({address, path, std::move(bytes)});
        } else {
            out->json = Json::ParseWithComments(bytes);
        }
    });
}

bool AssetEntry::TryFinish(bool block) {
    if (job_) {
        if (block) job_->Finish();
        if (!job_->Done()) return false;
        std::exchange(job_, nullptr)->ThrowIfFailed();
        AcquireDependencies(decoded_->json);
    }
    bool ready = true;
    for (const auto& dependency : dependencies) {
        // Every dependency is advanced even after one is found unready, so that their files load
        // side by side.
        ready &= dependency->Advance(block);
        dependency->ThrowIfFailed();
    }
    if (ready) value = loader_.build ? loader_.build(decoded_->json, address) : decoded_->value;
    return ready;
}

void AssetEntry::AcquireDependencies(const Json& json) {
    if (json.AsString().starts_with('@')) dependencies.push_back(Acquire(json.AsString()));
    for (const Json& item : json.Items()) AcquireDependencies(item);
    for (const Json::Member& member : json.Members()) AcquireDependencies(member.value);
}

void detail::AddAssetLoader(std::string extension, AssetLoader loader) {
    PerRun<Library>().loaders[std::move(extension)] = std::move(loader);
}

const void* detail::AssetValue(const AssetEntry& entry, const std::type_info& type) {
    // Comes before the type check, because a load that failed before its loader was found has no
    // type.
    entry.ThrowIfFailed();
    if (*entry.type != type) Fail("Cannot load {}: it is another kind of asset", entry.address);
    return entry.value.get();
}

const std::string& detail::AssetAddress(const AssetEntry* entry) {
    static const std::string none;
    return entry ? entry->address : none;
}

std::vector<std::string> Assets::Held() {
    std::vector<std::string> held;
    for (const auto& [address, entry] : PerRun<Library>().entries) {
        if (!entry.expired()) held.push_back(address);
    }
    return held;
}

}  // namespace velmoria
