/*
 * Puts an image behind a screen's content, loads its picture once and crops it through the UV
 * rectangle. `Start` and the callers of `Ready` share one stored task, so whichever comes first
 * begins the load. The crop depends on both the texture and the size of the rectangle, and is
 * therefore computed after the load and again whenever the rectangle changes.
 */
#include "shell/skin/BeachBackground.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RawImage.h"

namespace velmoria {

void BeachBackground::Add(Node& root, std::string address) {
    constexpr const char* Name = "BeachBackground";
    if (root.Find(Name)) return;
    Node& node = BeachUI::Stretch(root, Name);
    node.SetAsFirstSibling();
    auto& image = node.Add<RawImage>();
    image.raycastTarget = false;
    image.SetColor(BeachUI::Cream);  // no white flash in the frame before the load begins
    node.Add<BeachBackground>(std::move(address));
}

void BeachBackground::Cover(RawImage& image) {
    const Texture* texture = image.GetTexture().get();
    const Rect& rect = image.GetNode().rect.Local();
    if (!texture || rect.Empty()) return;
    // The axis that needs the larger scale shows the whole texture, and the other is cut equally
    // at both ends. A 1000 by 1000 texture in a 500 by 1000 rectangle gives (0.5, 1), so u runs
    // from 0.25 to 0.75 and v from 0 to 1.
    const Vec2 needed = rect.Size() / Vec2(texture->Width(), texture->Height());
    const Vec2 shown = needed / std::max(needed.x, needed.y);
    image.SetUvRect(Rect::FromCorners(0.5f - shown / 2.0f, 0.5f + shown / 2.0f));
}

Task<> BeachBackground::Ready() {
    if (!loading_) loading_ = Load();
    return loading_;
}

Task<> BeachBackground::Load() {
    image_ = GetNode().GetOrAdd<RawImage>();
    image_->SetColor(BeachUI::Cream);
    try {
        handle_ = co_await Assets::Load<Sprite>(address_);
        image_->SetTexture(handle_->texture);
        image_->SetColor(Color::White);
        Fit();
    } catch (const std::exception& error) {
        Log::Warning("[Beach UI] Background unavailable: {}", error.what());
    }
}

void BeachBackground::Fit() {
    // The rectangle can change before the load has set `image_`.
    if (image_) Cover(*image_);
}

}  // namespace velmoria
