// Keeps the numbers and badges of the template in step with the session and the save.
#include <fmt/core.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/PortGMState.h"
#include "framework/data/UserCacheMgr.h"
#include "puzzle/view/SandWorldView.h"
#include "screens/level/LevelProp.h"
#include "screens/level/PortComboScoreController.h"
#include "screens/level/PortGameUI.h"
#include "shell/binding/PortUIBinding.h"

namespace velmoria {
namespace {

// Writes the values of the session and the save onto screen nodes that are looked up by name.
// Refresh runs the progress, key, slot and stock steps in one pass and returns at once without a
// session. The single steps read session_ unchecked, so a caller needs a session first. The slot
// button follows a point in the 3D level and the developer switches have their own update, so
// neither is part of Refresh.
constexpr float ProgressTweenSeconds = 0.25f;

Node* ParentOf(const Node* node) {
    return node ? node->Parent() : nullptr;
}

void ShowChild(const Node* parent, std::string_view name, bool shown) {
    if (Node* child = parent ? parent->Find(name) : nullptr) child->SetActive(shown);
}

}  // namespace

void PortGameUI::Refresh() {
    if (!session_) return;
    RefreshProgress();
    // The score is written here only while no bound combo controller exists.
    if (!combo || !combo->IsBound()) {
        PortUIBinding::Text(PortUIBinding::Node(GetNode(), "comboScoreController"), "scoreLabel",
                            std::to_string(session_->Score), {"starLabel"});
    }
    RefreshKeys();
    RefreshSlots();
    for (const LevelProp& prop : LevelProps) RefreshStock(prop);
}

void PortGameUI::RefreshProgress() {
    const Node* node = PortUIBinding::Node(GetNode(), "levelProgressBar", {"progressBar"});
    Image* bar = node ? node->Get<Image>() : nullptr;
    const float progress = session_->Progress();
    // The exact comparison keeps repeated refreshes from restarting a running tween. Without a
    // usable bar, shownProgress stays as it was, so the value is still applied on a later call.
    if (!bar || bar->GetType() != Image::Type::Filled || progress == shownProgress) return;
    shownProgress = progress;
    // A tween still running towards the older value would keep overwriting the fill set below.
    Tweens::Kill(*bar);
    // Only growth is animated. With the bar at 0.4, a progress of 0.6 glides there in a quarter
    // second, while 0.1 is set at once.
    if (progress <= bar->FillAmount()) {
        bar->SetFillAmount(progress);
    } else {
        Tweens::Fill(*bar, progress, ProgressTweenSeconds);
    }
}

void PortGameUI::RefreshKeys() {
    PortUIBinding::Text(GetNode(), "keyLabel", std::to_string(session_->KeyCount));
    if (Node* inventory = KeyInventory()) {
        // SetPropSelection calls this after it has changed selectingProp, which is how the keys
        // vanish during aiming and return afterwards.
        inventory->SetActive(session_->HasKeyElements && selectingProp == PropAim::None);
    }
}

void PortGameUI::RefreshSlots() {
    Node* button = PortUIBinding::Node(GetNode(), "unlockSlot");
    // Two used slots of five unlocked ones read "2/5".
    const std::string usage = fmt::format("{}/{}", session_->UsedSlots(), session_->UnlockedSlots);
    PortUIBinding::Text(button, "quantityLabel", usage);
    PortUIBinding::Text(button, "quantityLabel-001", usage);
    const bool allUnlocked = session_->UnlockedSlots == Level().max;
    PortUIBinding::Active(button, "full", allUnlocked);
    PortUIBinding::Active(button, "quantityLabel", !allUnlocked);
}

void PortGameUI::RefreshStock(const LevelProp& prop) {
    Node* button = PortUIBinding::Node(GetNode(), prop.name);
    const int stock = User().GetProps(prop.name);
    PortUIBinding::Text(button, "quantityLbl", std::to_string(stock), {"qualityLabel"});
    // The two conditions are opposites: a stock of 1 shows the quantity, a stock of 0 shows the
    // offer.
    PortUIBinding::Active(button, "quantityNode", stock > 0, {"quan"});
    PortUIBinding::Active(button, "adNode", stock <= 0, {"ad"});

    const Node* offer = PortUIBinding::Node(button, "adNode", {"ad"});
    // This is the record that RequestProp writes once its popup has been answered. Until then the
    // offer shows "+" in place of "ad".
    const bool usedBefore = User().GetSandRecord(prop.name) != 0;
    ShowChild(offer, "ad", usedBefore);
    ShowChild(offer, "+", !usedBefore);
}

// Goes from the point's 3D position to a UI screen position, and from there to a position on the
// canvas. It must run again whenever the projection changes, because the button does not follow by
// itself.
void PortGameUI::UpdateSlotPosition() {
    if (!gameRoot || !worldView_ || !worldView_->WorldCamera()) return;
    const Node* point = PortUIBinding::Node(gameRoot.Get(), "infoPointNode");
    Node* button = PortUIBinding::Node(GetNode(), "unlockSlot");
    if (point && button) {
        const Vec2 screen = worldView_->WorldToUIScreen(point->transform.Position());
        button->transform.SetPosition(ScreenToWorld(GetNode(), screen));
    }
    if (selectingProp != PropAim::None) ShowAimingPrompt();
}

void PortGameUI::RefreshGM() {
    Node& root = GetNode();
    const PortGMState& switches = PortGMState::Current();
    PortUIBinding::Active(root, "debug", switches.Open && switches.Console);
    PortUIBinding::Active(root, "gmPath", switches.Open && switches.Path);

    Node* comboNode = PortUIBinding::Node(root, "comboScoreController");
    for (Node* control : {PortUIBinding::Node(root, "settingBtn", {"shezhi"}),
                          ParentOf(PortUIBinding::Node(root, "propsRoot")),
                          ParentOf(ParentOf(PortUIBinding::Node(root, "levelLabel"))),
                          ParentOf(PortUIBinding::Node(comboNode, "scoreLabel", {"starLabel"}))}) {
        if (!control) continue;
        // HideUI counts only while Open is set too; otherwise the alpha returns to 1. Fading
        // leaves the active flags alone, which SetPropSelection switches for propsRoot.
        control->GetOrAdd<CanvasGroup>().alpha = switches.Open && switches.HideUI ? 0 : 1;
    }
}

Node* PortGameUI::KeyInventory() const {
    return ParentOf(PortUIBinding::Node(GetNode(), "keyLabel"));
}

}  // namespace velmoria
