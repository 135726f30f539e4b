/*
 * Keeps the labels, progress bar and board of the level screen in step with the session. `Apply`
 * builds the nodes and refreshes them once; after that `Update` polls the session about ten times
 * a second. The board is fitted in every `LateUpdate`, from where the header is at that moment.
 */
#include "shell/skin/BeachGameHUD.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "puzzle/model/SandGameSession.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {
namespace {

constexpr double RefreshInterval = 0.1;
// The track is 381 wide and the bar starts 3 inside it, so a full bar leaves 3 at the right as
// well.
constexpr float FullFillWidth = 375;

/// The frame spans from here, above its parent's origin, up to a point under the header's centre.
constexpr float BoardBottom = 32;
constexpr Vec3 BoardCeiling{0, -170, 0};
constexpr float MinBoardScale = 0.35f;

constexpr float DefaultSlotY = -110;
constexpr float PromptBelowSlot = -65;
constexpr float PromptAboveSlot = 45;

}  // namespace

void BeachGameHUD::Apply(BaseUI& owner, std::shared_ptr<const SandGameSession> session, int level) {
    auto& skin = owner.GetNode().Add<BeachGameHUD>();
    skin.session_ = std::move(session);
    skin.Build(level);
    skin.Refresh();
}

void BeachGameHUD::Update() {
    // Unscaled time keeps the display current even at a time scale of zero.
    if (Time::UnscaledNow() < nextRefresh) return;
    nextRefresh = Time::UnscaledNow() + RefreshInterval;
    Refresh();
}

void BeachGameHUD::Refresh() {
    if (!session_ || !session_->Level) return;
    // The shown values start at -1, so the first refresh writes even a score of 0.
    if (session_->Score != shownScore) {
        shownScore = session_->Score;
        score->SetText(std::to_string(shownScore));
    }
    const float progress = session_->Progress();
    // Rounded down, so 0.999 reads "99%" and "100%" waits for full progress.
    if (const int whole = FloorToInt(progress * 100); whole != shownPercent) {
        shownPercent = whole;
        percent->SetText(std::to_string(whole) + "%");
    }
    fill->rect.SetWidth(Clamp01(progress) * FullFillWidth);
    if (slotPlus) slotPlus->GetNode().SetActive(session_->UnlockedSlots < session_->Level->max);
}

void BeachGameHUD::SetPropSelection(PropAim type) {
    header->SetActive(type == PropAim::None);
    propPrompt->SetActive(type != PropAim::None);
    if (type == PropAim::None) return;

    const bool atBelt = type == PropAim::Magnet;
    propPromptText->SetText(atBelt ? "请选择传送带上需要消除的桶子！"
                                   : "请选择下方需要消除的桶子！");
    propBubble->pointerUp = atBelt;
    propBubble->SetMeshDirty();

    const Transform& view = GetNode().transform;
    // The prompt is a child of the view, so the slot's world position is converted to the view's
    // space. With the default of -110 the prompt stands at -175 for the magnet and at -65 for the
    // others.
    const float slotY =
        slot ? view.InverseTransformPoint(slot->transform.Position()).y : DefaultSlotY;
    propPrompt->rect.SetAnchoredPosition({0, slotY + (atBelt ? PromptBelowSlot : PromptAboveSlot)});
    propPrompt->SetAsLastSibling();
}

void BeachGameHUD::FitBoard() {
    if (!boardTarget || !boardLayoutParent || !header) return;
    const Transform& space = boardLayoutParent->transform;
    const float top = space.InverseTransformPoint(header->transform.TransformPoint(BoardCeiling)).y;
    // With the ceiling at 449 the scale is (449 - 32) / 556 = 0.75, and the centre lies at 32 +
    // 278 * 0.75 = 240.5. The lower edge thus stays at 32 at every scale, and the frame shrinks
    // from the top.
    const float scale = std::clamp((top - BoardBottom) / BoardFrameSize, MinBoardScale, 1.0f);

    const Vec3 centre{0, BoardBottom + BoardFrameSize / 2 * scale, 0};
    boardTarget->transform.SetPosition(space.TransformPoint(centre));
    boardTarget->transform.SetLocalScale(scale);
}

}  // namespace velmoria
