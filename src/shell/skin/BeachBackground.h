// The picture behind a screen, cropped to cover it. Cream until it has loaded, and when it cannot.
#pragma once

#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

class RawImage;

class BeachBackground : public Component {
public:
    /// Makes the child "BeachBackground" behind all others, unless `root` has one.
    static void Add(Node& root, std::string address);
    /// Crops the image's texture evenly, so that it fills the image undistorted.
    static void Cover(RawImage& image);

    explicit BeachBackground(std::string address = BeachUI::BackgroundAddress)
        : address_(std::move(address)) {}

    /// The one load, begun on the first request. It ends, and never fails, when the picture is
    /// shown or has turned out to be unavailable.
    Task<> Ready();

protected:
    void Start() override { Ready(); }
    void OnRectChanged() override { Fit(); }

private:
    Task<> Load();
    void Fit();

    AssetHandle<Sprite> handle_;
    Ref<RawImage> image_;
    std::string address_;
    Task<> loading_;
};

}  // namespace velmoria
