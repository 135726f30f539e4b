/*
 * Boots the game on a fake host whose view templates and configs are written by the constructor,
 * so a fixture exists before `Launch` reads them. The templates name the `BlankView` component
 * that `Launch` registers, and `Reveal` then ends the view's transition by hand.
 */
#include "shell/ShellFixture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/overlay/PortLoading.h"

namespace velmoria {

void BlankView::PrepareToOpen(const Args& list) {
    args = list;
    // The last argument is the generation that `Complete` later hands back to `PortLoading`.
    generation_ = ArgOr(list, list.size() - 1, 0);
    PortLoading::PrepareView(generation_, GetNode());
    GetNode().Get<Button>()->onClick.Subscribe([this] { ++taps; });
}

Task<bool> BlankView::Complete() const {
    return PortLoading::CompleteTransition(generation_);
}

float BlankView::Alpha() const {
    return GetNode().Get<CanvasGroup>()->alpha;
}

ShellFixture::ShellFixture() {
    for (const UIID id : {UIID::PanelHome, UIID::PanelGame, UIID::PanelStaminaDepleted}) {
        host.WriteAsset(UIConf{.uiid = id}.GetAddress(), R"({"anchor": "stretch", "components": {
            "Canvas": {}, "PointerRaycaster": {}, "Image": {}, "Button": {}, "BlankView": {}}})");
    }
    // The links run 10, 20, 30 although 30 is listed first, and `next` appears both as a number
    // and as text.
    host.WriteAsset(LevelsAddress, R"({
        "30": {"id": 30, "reward": 1003},
        "10": {"id": 10, "next": 20, "reward": 1001},
        "20": {"id": 20, "next": "30", "reward": 0}})");
    host.WriteAsset(ConstantsAddress, "{}");
}

void ShellFixture::Launch() {
    GameHarness::Launch();
    ComponentRegistry::Current().Add<BlankView>("BlankView");
}

BlankView& ShellFixture::Reveal(UIID id) {
    BlankView& view = WaitForView<BlankView>(id);
    // A blank view never ends its own transition, so this must precede the wait for the screen.
    view.Complete();
    WaitForScreen();
    return view;
}

BlankView& ShellFixture::BootHome() {
    SeedLevel(4);
    Launch();
    return Reveal(UIID::PanelHome);
}

}  // namespace velmoria
