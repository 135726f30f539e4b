/*
 * Switches between two full-screen barriers: the opaque loading root, and a transparent shield
 * that only blocks input. `Show` and `Hide` keep the two from standing together and set
 * `loadingArtworkVisible`, without which progress is not drawn. The root is looked up through the
 * UI manager at each use, except in `Show`, where the caller passes it, so the cover can stand
 * before that manager exists.
 */
#include "shell/overlay/LoadingCover.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/Slider.h"
#include "framework/ui/PeloraProgressBar.h"
#include "framework/ui/UIMgr.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/skin/BeachLoadingView.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {
namespace {

constexpr int AboveAllViews = 32760;
constexpr int UILayer = 5;
constexpr const char* ReturnButtonName = "LoadingReturnButton";

/// Makes the node a canvas above all views that swallows every pointer.
void MakeBarrier(Node& node, Color color) {
    node.GetOrAdd<Canvas>().sortOrder = AboveAllViews;
    node.GetOrAdd<PointerRaycaster>();
    Image& image = node.GetOrAdd<Image>();
    image.SetColor(color);
    // Makes the image itself the thing that pointers hit, so the shield blocks them although its
    // colour is fully clear.
    image.raycastTarget = true;
}

/// For a loading root that has plain nodes in place of the beach view.
void SetPlainProgress(Node& root, float progress, const std::string& status) {
    // The bar is sought on the named node first and then anywhere below the root, the slider only
    // on the named node. A root that has both gets both set.
    Node* barNode = PortUIBinding::Node(root, "progressBar");
    auto* bar = barNode ? barNode->Get<PeloraProgressBar>() : nullptr;
    if (!bar) bar = root.GetInChildren<PeloraProgressBar>();
    if (bar) bar->SetProgress(progress);
    if (auto* slider = barNode ? barNode->Get<Slider>() : nullptr) {
        slider->SetValue(Clamp01(progress));
    }
    PortUIBinding::Text(root, "progressLabel", status, {"status", "进度条说明"});
}

}  // namespace

Node* LoadingCover::Root() {
    const UIMgr* manager = UIMgr::Instance();
    return manager ? manager->GetUILoading() : nullptr;
}

void LoadingCover::Show(Node* root) {
    SetInputShield(false);
    // Set before the null check, so `IsShown` reports a requested cover even where there is no
    // root to draw it on.
    loadingArtworkVisible = true;
    if (!root) return;
    MakeBarrier(*root, BeachLoadingView::SandColor);
    CanvasGroup& group = root->GetOrAdd<CanvasGroup>();
    // A fade that was cut short may have left the group partly transparent.
    group.alpha = 1;
    group.blocksRaycasts = true;
    group.interactable = true;
    root->SetActive(true);
    root->SetAsLastSibling();
}

void LoadingCover::Hide(bool shielded) {
    loadingArtworkVisible = false;
    SetInputShield(shielded);
    if (Node* root = Root()) root->SetActive(false);
    // Undoes the fade for the next use. It comes after the root is switched off, or the faded
    // cover would flash up again.
    SetAlpha(1);
}

void LoadingCover::SetAlpha(float alpha) const {
    const Node* root = Root();
    if (auto* group = root ? root->Get<CanvasGroup>() : nullptr) group->alpha = alpha;
}

void LoadingCover::SetProgress(float progress, const std::string& status) const {
    Node* root = Root();
    if (!loadingArtworkVisible || !root) return;
    if (auto* view = root->GetInChildren<BeachLoadingView>()) {
        view->SetProgress(progress, status);
    } else {
        SetPlainProgress(*root, progress, status);
    }
}

void LoadingCover::ShowReturnButton() const {
    Node* root = Root();
    if (!root) return;
    // A button from an earlier failure is used again, so repeated failures do not stack up copies.
    if (Node* existing = root->Find(ReturnButtonName)) return existing->SetActive(true);

    const auto* view = root->GetInChildren<BeachLoadingView>();
    // Measured upwards from the bottom edge: a `SafeBottom` of 40 puts the button at 125, and
    // without a beach view it stands at 150.
    const Vec2 position(0, view ? view->SafeBottom() + 85 : 150);
    Button& button = BeachUI::Button(*root, ReturnButtonName, "返回主页", {290, 84}, position,
                                     BeachUI::Cream, BeachUI::Font(root), PortUIFlow::EnterHome);
    button.GetNode().rect.SetAnchor({0.5f, 0});
}

void LoadingCover::HideReturnButton() const {
    const Node* root = Root();
    if (Node* button = root ? root->Find(ReturnButtonName) : nullptr) button->SetActive(false);
}

void LoadingCover::SetInputShield(bool visible) {
    // The shield is created the first time it has to be visible and only switched on and off after
    // that. Hiding never creates one.
    if (const UIMgr* manager = UIMgr::Instance(); visible && !inputShield && manager) {
        inputShield = manager->GetNode().AddChild("LevelTransitionInputShield");
        inputShield->layer = UILayer;
        MakeBarrier(*inputShield, Color::Clear);
    }
    if (inputShield) inputShield->SetActive(visible);
}

}  // namespace velmoria
