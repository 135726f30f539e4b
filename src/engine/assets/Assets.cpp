/*
 * Resolves addresses to files and answers requests for assets. LoadEntry starts a load and queues
 * a request, which Update answers once the entry has ended, so even a loaded asset arrives through
 * Update. LoadEntryNow skips the queue and blocks. Paths to files go through Resolve, which keeps
 * to the Assets folder.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Text.h"
#include "engine/assets/AssetEntry.h"
#include "engine/host/Host.h"

namespace velmoria {
namespace {

constexpr const char* CatalogueAddress = "@catalogue.json";

struct Request {
    std::shared_ptr<AssetEntry> entry;
    TaskSource<std::shared_ptr<AssetEntry>> answer;
};

struct State {
    std::filesystem::path root = Host::Current().ProgramFolder();
    std::vector<Request> requests;
};

/// Addresses are built from table data, so they are not trusted to stay in the folder.
std::optional<std::filesystem::path> Resolve(std::string_view address) {
    const std::string full = Assets::FullAddress(address);
    const std::vector<std::string_view> steps = Split(full, '/');
    // Whole steps are compared: "Assets/../x" is refused, while "Assets/a..b" passes. A zero
    // character is refused because system calls would end the path there.
    if (steps.front() != "Assets" || std::ranges::count(steps, "..") > 0 ||
        full.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return PerRun<State>().root / full;
}

}  // namespace

Task<std::shared_ptr<AssetEntry>> detail::LoadEntry(std::string address) {
    Request request{AssetEntry::Acquire(address), {}};
    request.entry->Advance(false);
    return PerRun<State>().requests.emplace_back(std::move(request)).answer.GetTask();
}

std::shared_ptr<AssetEntry> detail::LoadEntryNow(std::string_view address) {
    std::shared_ptr<AssetEntry> entry = AssetEntry::Acquire(address);
    entry->Advance(true);
    return entry;
}

Task<> Assets::Start() {
    const AssetHandle<TextAsset> catalogue = co_await Load<TextAsset>(CatalogueAddress);
    if (!Json::Parse(catalogue->text)["labels"].IsObject()) {
        Fail("{} lists no labels", catalogue.Address());
    }
}

std::string Assets::FullAddress(std::string_view address) {
    if (!address.starts_with('@')) return std::string(address);
    return "Assets/Addressables/" + std::string(address.substr(1));
}

bool Assets::Exists(std::string_view address) {
    const auto path = Resolve(address);
    // With an error code the check reports a failure as false and does not throw.
    std::error_code ignored;
    return path && std::filesystem::is_regular_file(*path, ignored);
}

std::filesystem::path Assets::PathOf(std::string_view address) {
    const auto path = Resolve(address);
    if (!path) Fail("the address {} lies outside the assets", address);
    return *path;
}

std::vector<std::string> Assets::Locate(std::string_view label) {
    const Json catalogue = Json::Parse(LoadNow<TextAsset>(CatalogueAddress)->text);
    const std::string& folder = catalogue["labels"][label].AsString();
    if (folder.empty()) Fail("No asset carries the label \"{}\"", label);

    std::vector<std::string> addresses;
    for (const auto& file : std::filesystem::recursive_directory_iterator(PathOf(folder))) {
        if (!file.is_regular_file()) continue;
        // Relative to the root, the path begins with "Assets/" again and so is itself an address.
        addresses.push_back(file.path().lexically_relative(PerRun<State>().root));
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(addresses);
    return addresses;
}

void Assets::Update() {
    std::vector<Request>& requests = PerRun<State>().requests;
    // What an answer asks for in turn waits for the next frame, behind the older requests.
    std::vector<Request> waiting;
    // The list is taken out first, so a request added by an answer goes into a fresh vector and
    // does not disturb this loop.
    for (Request& request : std::exchange(requests, {})) {
        if (request.entry->Advance(false)) {
            // A failed load is answered too; its error is thrown when the entry is made into a
            // handle.
            request.answer.SetResult(std::move(request.entry));
        } else {
            waiting.push_back(std::move(request));
        }
    }
    // If A, B and C wait, and B's answer asks for D, the next frame sees A, C, D.
    requests.insert(requests.begin(), waiting.begin(), waiting.end());
}

}  // namespace velmoria
