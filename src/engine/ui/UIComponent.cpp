/*
 * Lets the enabled UI components enter themselves from last to first, so that the first of a kind
 * is entered last and stays.
 */
#include "engine/ui/UIComponent.h"

namespace velmoria {

UIComponents::UIComponents(const Node& node) {
    const auto& all = node.Components();
    for (auto at = all.rbegin(); at != all.rend(); ++at) {
        if (!(*at)->Enabled()) continue;
        if (auto* component = dynamic_cast<UIComponent*>(at->get())) component->EnterIn(*this);
    }
}

}  // namespace velmoria
