/*
 * Gives avatars their pictures from a cache and downloads the missing ones, at most three at a
 * time. Bind notes which avatar wants which address; Pump starts downloads for these notes, and
 * Update passes finished ones to Keep or NoteFailure and refills the free slots. Requests are
 * keyed by address, so avatars that want the same picture share one download.
 */
#include "screens/social/BeachRankAvatars.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"
#include "screens/social/BeachRankAvatar.h"

namespace velmoria {
namespace {

constexpr float TimeoutSeconds = 10;

}  // namespace

void BeachRankAvatars::Bind(BeachRankAvatar& avatar, const std::string& url) {
    // Done even if the new address is refused, so a reused avatar cannot receive the previous
    // player's picture.
    Unbind(avatar);
    if (closed || !PictureDownload::IsWebAddress(url)) return;
    bindings.push_back({avatar, url});
    if (const auto texture = cache.Use(url)) return avatar.SetTexture(texture);
    Pump();
}

void BeachRankAvatars::Unbind(const BeachRankAvatar& avatar) {
    std::erase_if(bindings, [&](const Binding& binding) { return binding.avatar == &avatar; });
}

void BeachRankAvatars::Close() {
    closed = true;
    requests.clear();
    for (const Binding& binding : std::exchange(bindings, {})) {
        if (binding.avatar) binding.avatar->SetTexture(nullptr);
    }
    cache.Clear();
    failed.clear();
}

void BeachRankAvatars::Update() {
    const std::size_t running = requests.size();
    for (auto request = requests.begin(); request != requests.end();) {
        auto& [url, download] = *request;
        if (!download.Poll()) {
            ++request;
            continue;
        }
        download.Picture() ? Keep(url, download.Picture()) : NoteFailure(url);
        // Erased only now, because `url` and `download` refer into this request.
        request = requests.erase(request);
    }
    if (requests.size() < running) Pump();
}

void BeachRankAvatars::Pump() {
    for (const auto& [avatar, url] : bindings) {
        if (requests.size() >= MaxDownloads) return;
        if (cache.Contains(url) || failed.contains(url)) continue;
        // Does nothing for an address that is already being downloaded.
        requests.try_emplace(url, url, TimeoutSeconds);
    }
}

void BeachRankAvatars::Keep(const std::string& url, const std::shared_ptr<Texture>& texture) {
    texture->name = "RankAvatar";
    cache.Add(url, texture);
    for (const Binding& binding : bindings) {
        if (binding.url == url) binding.avatar->SetTexture(texture);
    }
    cache.Trim(Capacity, [this](const std::string& kept) {
        return std::ranges::count(bindings, kept, &Binding::url) > 0;
    });
}

void BeachRankAvatars::NoteFailure(const std::string& url) {
    // Emptying the full set also lets the addresses in it be tried again.
    if (failed.size() >= Capacity) failed.clear();
    failed.insert(url);
}

}  // namespace velmoria
