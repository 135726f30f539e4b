// Downloads the pictures that one leaderboard card's avatars want, a few at a time, and keeps the
// most recently used.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/io/PictureDownload.h"
#include "engine/scene/Component.h"
#include "screens/TextureCache.h"

namespace velmoria {

class BeachRankAvatar;

class BeachRankAvatars : public Component {
public:
    static constexpr std::size_t Capacity = 64;
    static constexpr std::size_t MaxDownloads = 3;

    /// The avatar gets the picture once there is one. Only http and https are fetched.
    void Bind(BeachRankAvatar& avatar, const std::string& url);
    void Unbind(const BeachRankAvatar& avatar);
    /// Aborts the downloads and drops every picture, for good.
    void Close();

    std::size_t CachedCount() const { return cache.Count(); }
    std::size_t ActiveDownloads() const { return requests.size(); }

protected:
    void Update() override;
    void OnDestroy() override { Close(); }

private:
    struct Binding {
        Ref<BeachRankAvatar> avatar;
        std::string url;
    };

    void Pump();
    void Keep(const std::string& url, const std::shared_ptr<Texture>& texture);
    void NoteFailure(const std::string& url);

    TextureCache cache;
    /// In the order they were made, which is the order of the downloads.
    std::vector<Binding> bindings;
    std::map<std::string, PictureDownload> requests;
    std::set<std::string> failed;
    bool closed = false;
};

}  // namespace velmoria
