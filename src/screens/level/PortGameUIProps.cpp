// A prop's way from its button, through the stock or a popup, to the bucket it is aimed at.
#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiTweens.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIMgr.h"
#include "puzzle/view/SandWorldView.h"
#include "screens/level/LevelProp.h"
#include "screens/level/PortGameUI.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortPopupArgs.h"
#include "shell/skin/BeachGameHUD.h"

namespace velmoria {
namespace {

// RequestProp takes a known prop straight from the stock or opens a popup, and both ways meet in
// GrantProp. A prop without an aim acts at once; the others start aiming, which pauses absorption
// until a bucket is hit or no target is found. selectingProp holds the current aim, and
// SetPropSelection keeps the world view, the buttons and the layer order in line with it. A paid
// prop that cannot be used goes back to the stock.
constexpr int AlwaysAskConstant = 37;
constexpr float MaskFadeSeconds = 0.25f;

void ToastRefusal() {
    UIMgr::Instance()->Toast({"当前无法使用道具"});
}

// Both nodes need the same parent. Taking a node out from below its sibling moves that sibling
// down by one: from 1 to above a sibling at 4 the index is 4, but from 6 it is 5.
void PlaceJustAbove(Node& node, const Node& sibling) {
    const int below = sibling.SiblingIndex();
    node.SetSiblingIndex(node.SiblingIndex() < below ? below : below + 1);
}

}  // namespace

void PortGameUI::RequestProp(const LevelProp& prop) {
    // pendingProp covers the time from the request to its answer, and later the move of the chosen
    // bucket, so a second tap cannot pay twice.
    if (pendingProp || selectingProp != PropAim::None || !IsRunning() || session_->IsMerging() ||
        session_->IsRefreshing()) {
        return;
    }
    if (!prop.IsUsable(*session_)) return ToastRefusal();

    pendingProp = true;
    const bool usedBefore = User().GetSandRecord(prop.name) != 0;
    const bool alwaysAsk = PortConfig::Constant(AlwaysAskConstant, 0, 0) != 0;
    // The popup is skipped only if the prop is known, asking is not forced and the stock has one.
    if (usedBefore && !alwaysAsk && User().GetProps(prop.name) > 0) {
        User().AddProps(prop.name, -1);
        return GrantProp(prop, true);
    }
    // The popup explains the prop, and itself takes it from the stock or plays the video.
    PauseAndAsk(
        UIID::PanelUseProps,
        {.progress = session_->Progress(), .type = std::string(prop.name), .adId = prop.adId},
        [this, &prop, usedBefore](bool granted) {
            // Written even after a refusal, since the player has seen the explanation by then.
            if (!usedBefore) User().AddSandRecord(prop.name);
            GrantProp(prop, granted);
        });
}

void PortGameUI::GrantProp(const LevelProp& prop, bool granted) {
    // Cleared before the check, so that a refusal frees the buttons as well.
    pendingProp = false;
    if (!granted) return;
    HidePropHints();
    if (prop.aim != PropAim::None) {
        // Sand in the air is brought to its buckets before BeginAiming pauses absorption.
        session_->ForceAllFlyingSandToBuckets();
        BeginAiming(prop.aim, &prop);
    } else if (!session_->UseRefresh()) {
        // The prop was already paid for when UseRefresh turned it down.
        ReturnProp(prop);
    }
    Refresh();
}

void PortGameUI::ReturnProp(const LevelProp& prop) {
    User().AddProps(prop.name, 1);
    ToastRefusal();
}

void PortGameUI::BeginAiming(PropAim aim, const LevelProp* paidWith) {
    // Null for an aim that came with a revive. It must be set before the target check, which may
    // hand the prop back.
    aimPaidWith_ = paidWith;
    session_->PauseAbsorb();
    SetPropSelection(aim);
    StopAimingWithoutTarget();
}

/// Aiming hides every button, so a tap on a target is the player's only way out of it.
void PortGameUI::StopAimingWithoutTarget() {
    if (selectingProp == PropAim::None || HasAimTarget()) return;
    SetPropSelection(PropAim::None);
    session_->ResumeAbsorb();
    if (aimPaidWith_) ReturnProp(*aimPaidWith_);
}

bool PortGameUI::HasAimTarget() const {
    if (session_->State != SandGameState::InGame) return false;
    // The magnet aims at selected buckets, any other aim at those on the board.
    if (selectingProp == PropAim::Magnet) {
        return std::ranges::any_of(session_->Selected, [this](const SandBucket* bucket) {
            return session_->IsMagnetTarget(*bucket);
        });
    }
    // On a short screen the last rows lie below its edge, where no finger reaches them.
    return std::ranges::any_of(session_->BoardBuckets(), [this](const SandBucket* bucket) {
        if (!session_->IsRemoveTarget(*bucket)) return false;
        const Vec2 screen = worldView_->WorldToUIScreen(worldView_->GetWorldPosition(*bucket));
        return ContainsScreenPoint(GetNode(), screen);
    });
}

void PortGameUI::OnBucketClicked(SandBucket& bucket) {
    if (selectingProp == PropAim::None) {
        if (IsRunning()) HidePropHints();
        return;
    }
    const bool used = selectingProp == PropAim::Remove ? session_->UseRemove(&bucket)
                                                       : session_->UseMagnet(&bucket);
    // A wrong bucket leaves the aim active, so the player can tap another.
    if (!used) return ToastRefusal();
    SetPropSelection(PropAim::None);
    ResumeAfterPropMove(&bucket);
    HidePropHints();
}

Task<> PortGameUI::ResumeAfterPropMove(const SandBucket* bucket) {
    pendingProp = true;
    // closing is tested first, so the bucket is not read once the screen is closing. Absorption
    // resumes only when the bucket is gone or has come to rest.
    co_await Until([this, bucket] { return closing || bucket->IsRemoved || !bucket->IsMoving(); });
    pendingProp = false;
    session_->ResumeAbsorb();
}

void PortGameUI::SetPropSelection(PropAim aim) {
    const bool selecting = aim != PropAim::None;
    // Must precede RefreshKeys and ShowAimingPrompt, which read it.
    selectingProp = aim;
    worldView_->PropSelectionMode = aim;
    worldView_->AutoSelect = !selecting;
    if (aim == PropAim::Magnet) session_->Belt.SetSpeedState(BeltSpeedState::Normal);

    Node& root = GetNode();
    PortUIBinding::Active(root, "top", !selecting);
    PortUIBinding::Active(root, "unlockSlot", !selecting);
    PortUIBinding::Active(root, "propsRoot", !selecting && HasProps());
    PortUIBinding::Active(root, "maskTouch", selecting);
    RefreshKeys();
    if (selecting) {
        RaiseTargetsAboveMask();
    } else if (boardController && boardOriginalParent) {
        // Undoes the move made by RaiseTargetsAboveMask, using the place that BindBoard noted.
        boardController->SetParent(boardOriginalParent.Get(), true);
        boardController->SetSiblingIndex(boardOriginalSibling);
    }
    ShowAimingPrompt();
}

/// Dims the world, and leaves the possible targets and the picture bright on top of it.
void PortGameUI::RaiseTargetsAboveMask() {
    const RawImage* world = worldView_->WorldImage();
    const RawImage* highlight = worldView_->WorldHighlightImage();
    Node* mask = PortUIBinding::Node(GetNode(), "maskTouch");
    if (mask && world) {
        // The order from bottom to top becomes world, mask, highlight, board. Each step is placed
        // relative to the one before, so their sequence matters.
        PlaceJustAbove(*mask, world->GetNode());
        if (highlight) PlaceJustAbove(highlight->GetNode(), *mask);
        auto& veil = mask->GetOrAdd<CanvasGroup>();
        // Taps have to pass through the veil to reach the buckets.
        veil.blocksRaycasts = false;
        veil.alpha = 0;
        Tweens::Kill(veil);
        Tweens::Fade(veil, 1, MaskFadeSeconds);
    }
    if (!boardController) return;
    // The board joins the root's children first, because PlaceJustAbove compares indices under one
    // parent.
    boardController->SetParent(&GetNode(), true);
    if (highlight) PlaceJustAbove(*boardController, highlight->GetNode());
}

void PortGameUI::ShowAimingPrompt() {
    if (auto* skin = GetNode().Get<BeachGameHUD>()) skin->SetPropSelection(selectingProp);
}

}  // namespace velmoria
