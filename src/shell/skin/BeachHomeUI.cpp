#include "shell/skin/BeachHomeUI.h"

#include "framework/ui/PeloraImage.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

Image& BeachHomeUI::Icon(Node& parent, std::string name, std::string address, Vec2 size, Vec2 pos) {
    Node& node = BeachUI::Rect(parent, std::move(name), size, pos);
    auto& image = node.Add<PeloraImage>();
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    PortSpriteBinding::Set(node, std::move(address));
    return image;
}

}  // namespace velmoria
