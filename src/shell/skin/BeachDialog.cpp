/*
 * Registers a view's template with the UI manager, and opens a view through its `PortPopupVisual`,
 * which is added if absent.
 */
#include "shell/skin/BeachDialog.h"

#include "engine/ui/Image.h"
#include "framework/ui/UIMgr.h"
#include "shell/overlay/PortPopupVisual.h"

namespace velmoria {

void BeachDialog::Route(UIID id, std::string address) {
    UIMgr* views = UIMgr::Instance();
    if (!views) return;
    UIConf* record = views->GetUIConf(id);
    if (!record) {
        record = &views->uiConfigs.emplace_back(UIConf{.uiid = id, .zIndex = OrderLayer::pop2});
    }
    record->prefabAddress = std::move(address);
}

Node& BeachDialog::Present(Node& view, std::function<void()> shown) {
    constexpr Color Backdrop = Color::FromBytes(19, 70, 122, 192);
    auto& visual = view.GetOrAdd<PortPopupVisual>();
    visual.Prepare(std::move(shown));
    // This must follow `Prepare`, which creates the backdrop and gives it the colour from the
    // popup's records.
    visual.backdrop->SetColor(Backdrop);
    return *visual.content;
}

}  // namespace velmoria
