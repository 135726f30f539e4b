/*
 * Puts sprites into images and item skins onto skeletons. `Set` finds or adds the binding on the
 * target node, and `SetSprite` then loads asynchronously, with `currentAddress` deciding which of
 * several overlapping loads may be shown.
 */
#include "shell/binding/PortSpriteBinding.h"

#include "base/Log.h"
#include "engine/animation/SkeletonHolder.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

/// The sprite generated from a raw picture, when there is one, stands in for it.
std::string PreferGenerated(const std::string& address) {
    if (!address.starts_with(PortConfig::Raw)) return address;
    // The raw prefix is cut off and the extension kept: "items/a.png" under it becomes
    // "items/a.png.asset" in the generated folder.
    const std::string generated = "Assets/Addressables/Pelora/Generated/Sprites/" +
                                  address.substr(PortConfig::Raw.size()) + ".asset";
    return Assets::Exists(generated) ? generated : address;
}

}  // namespace

void PortSpriteBinding::Set(const Ref<Node>& target, std::string address) {
    if (target) target->GetOrAdd<PortSpriteBinding>().SetSprite(std::move(address));
}

Task<> PortSpriteBinding::SetSprite(std::string address) {
    if (address == currentAddress) co_return;
    // Noted before the wait, so a later request can overtake this one; the check after loading
    // then keeps a slow old sprite from replacing the newer one.
    currentAddress = address;
    try {
        AssetHandle<Sprite> sprite = co_await Assets::Load<Sprite>(PreferGenerated(address));
        if (currentAddress == address) GetNode().GetOrAdd<Image>().SetSprite(*sprite);
        handles.push_back(std::move(sprite));
    } catch (const std::exception&) {
        Log::Exception();
    }
}

void PortSpriteBinding::Item(const Ref<Node>& root, int itemId, bool animate) {
    // An unknown item leaves the skeletons as they are.
    const Json* row = PortConfig::Get(PortConfig::Items, itemId);
    if (!row || !root) return;
    Node* holder = PortUIBinding::Node(root, "itemSpine");
    for (auto* skeleton : (holder ? *holder : *root).GetAllInChildren<SkeletonHolder>()) {
        skeleton->Player().SetSkin(PortConfig::Str(row, "res"));
        skeleton->Player().Play(animate ? "daoju_2" : "daiji", true);
    }
}

}  // namespace velmoria
