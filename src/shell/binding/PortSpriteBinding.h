// Shows a sprite, loaded by address, in its node's image; and items as skeletal pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace velmoria {

class PortSpriteBinding : public Component {
public:
    static void Set(const Ref<Node>& target, std::string address);
    /// Gives the skeletons under "itemSpine", or under `root` without one, the item's skin.
    static void Item(const Ref<Node>& root, int itemId, bool animate);

    /// Only the address asked for last is shown. A failure is logged.
    Task<> SetSprite(std::string address);

private:
    std::vector<AssetHandle<Sprite>> handles;
    std::string currentAddress;
};

}  // namespace velmoria
