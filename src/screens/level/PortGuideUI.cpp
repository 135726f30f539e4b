/*
 * Runs a tapping lesson over a live sand game. Init stops absorption, subscribes to the session's
 * selections and merges, types a tip and marks front buckets with fingers. A selection reaches
 * Selected, which drops that bucket's finger and, once none is left, marks the next column or
 * closes. LateUpdate drives the typing, the hiding of the tip once a tapped bucket has arrived,
 * and the finger positions. BeforeClose gives up the subscriptions and the hold on absorption.
 */
#include "screens/level/PortGuideUI.h"

#include "base/Utf8.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/SandWorldView.h"
#include "screens/level/Paragraph.h"
#include "shell/binding/PortUIBinding.h"

namespace velmoria {
namespace {

struct Lesson {
    const char* tip;
    float typingSeconds;
};

constexpr Lesson Absorbing{"点击桶子吸收相同颜色的沙子", 2};
constexpr Lesson Merging{"试试点击三个相同颜色的桶子进行合成，吸收速度会更快哦", 5};
constexpr int GuidedColumns = 3;

constexpr float TipWidth = 560;
constexpr float TipLineHeight = 36;
constexpr float TipHiddenScale = 0.94f;
constexpr float TipShowSeconds = 0.2f;
constexpr float TipHideSeconds = 0.16f;
/// From a bucket's foot up to its belly.
constexpr Vec2 FingerLift{0, 30};

}  // namespace

void PortGuideUI::Init(const Args& list) {
    const auto* given = ArgAt<PortGuideArgs>(list, 0);
    // On a first opening args.session is still null here, which is why BeforeClose tests it before
    // it unsubscribes.
    if (!given || !given->session) return CloseUI();
    args = *given;
    closing = tipsHiding = false;
    step = 0;
    LetTapsThrough();

    SandGameSession& session = *args.session;
    session.PauseAbsorb();
    session.SelectedBucket.Subscribe(*this, [this](SandBucket& bucket) { Selected(bucket); });
    session.ThreeMerged.Subscribe(*this, [this](auto&...) { ThreeMerged(); });

    fingerRoot = PortUIBinding::Node(GetNode(), "fingerRoot");
    if (fingerRoot) {
        for (Node& finger : fingerRoot->Children()) finger.SetActive(false);
    }
    ShowTips();
    // The first lesson marks column 0 alone; the second counts down 2, 1, 0. ShowFinger hands out
    // nodes in the order of these calls, so with three filled columns the first child of
    // fingerRoot ends up over column 2.
    for (int column = IsFirstLesson() ? 0 : GuidedColumns - 1; column >= 0; --column) {
        ShowFinger(FrontBucket(column));
    }
    // With no front bucket or no finger node, no tap could move the lesson on, and absorption
    // would stay paused.
    if (fingers.empty()) CloseUI();
}

void PortGuideUI::BeforeClose() {
    closing = true;
    fingers.clear();
    movingSelections.clear();
    if (!args.session) return;
    args.session->SelectedBucket.Unsubscribe(*this);
    args.session->ThreeMerged.Unsubscribe(*this);
    args.session->ResumeAbsorb();
}

void PortGuideUI::LateUpdate() {
    if (closing || !args.session) return;
    TypeNextLetter();
    const auto hasArrived = [](const SandBucket* bucket) { return !bucket->IsMoving(); };
    if (std::erase_if(movingSelections, hasArrived) > 0) HideTips();
    PlaceFingers();
}

void PortGuideUI::LetTapsThrough() {
    if (auto* raycaster = GetNode().Get<PointerRaycaster>()) raycaster->SetEnabled(false);
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) graphic->raycastTarget = false;
}

void PortGuideUI::Selected(const SandBucket& bucket) {
    SandGameSession& session = *args.session;
    movingSelections.push_back(&bucket);
    // On a belt full of other buckets, the marked ones could never board unless these may fill.
    if (IsFirstLesson() || session.UsedSlots() >= session.UnlockedSlots) session.ResumeAbsorb();

    // A tap on an unmarked bucket extracts nothing, and the lesson waits on while a finger is
    // left.
    if (const auto finger = fingers.extract(&bucket)) finger.mapped()->SetActive(false);
    if (!fingers.empty()) return;
    // The first lesson counts step to 1 and 2, marking those columns, and at 3 goes on to CloseUI.
    // An empty column gives no finger and ends the lesson early. The second lesson closes once its
    // last finger is gone.
    if (++step < GuidedColumns && IsFirstLesson()) ShowFinger(FrontBucket(step));
    if (fingers.empty()) CloseUI();
}

void PortGuideUI::ThreeMerged() {
    args.session->ResumeAbsorb();
}

void PortGuideUI::ShowTips() {
    message = (IsFirstLesson() ? Absorbing : Merging).tip;
    typeClock = 0;
    visibleCharacters = 0;
    typewriter = PortUIBinding::GetOrChild<Text>(
        PortUIBinding::Node(GetNode(), "tipsTypewriter", {"tipsTypewriter", "label"}));
    if (typewriter) typewriter->GetNode().rect.SetWidth(TipWidth);
    UpdateTypewriterText();

    tipsRoot = PortUIBinding::Node(GetNode(), "tipsRoot", {"tips"});
    if (!tipsRoot) return;
    tipsOpacity = tipsRoot->GetOrAdd<CanvasGroup>();
    tipsRoot->SetActive(true);
    tipsRoot->transform.SetLocalScale(TipHiddenScale);
    tipsOpacity->alpha = 0;
    Tweens::Scale(*tipsRoot, 1.0f, TipShowSeconds).SetEase(Ease::OutSine);
    Tweens::Fade(*tipsOpacity, 1, TipShowSeconds).SetEase(Ease::OutSine);
}

void PortGuideUI::HideTips() {
    if (!tipsRoot || tipsHiding || !tipsRoot->ActiveSelf()) return;
    // Stays set after the fade has ended, so the tip goes away once for each Init.
    tipsHiding = true;
    Tweens::Sequence()
        .Append(Tweens::Scale(*tipsRoot, TipHiddenScale, TipHideSeconds).SetEase(Ease::InSine))
        .Join(Tweens::Fade(*tipsOpacity, 0, TipHideSeconds).SetEase(Ease::InSine))
        .SetLink(*this)
        .OnComplete([this] {
            if (closing) return;
            tipsRoot->SetActive(false);
            tipsRoot->transform.SetLocalScale(1);
            tipsOpacity->alpha = 1;
        });
}

void PortGuideUI::TypeNextLetter() {
    const std::size_t length = Utf8::Length(message);
    if (visibleCharacters >= length) return;
    // The 13 characters of the first tip spread over 2 seconds give about 0.15 s each. An empty
    // message has returned above, before it could divide by zero.
    const float interval =
        (IsFirstLesson() ? Absorbing : Merging).typingSeconds / static_cast<float>(length);
    typeClock += Time::Delta();
    if (typeClock < interval) return;
    // Keeping the remainder holds the average pace, though at most one letter appears in a frame.
    typeClock -= interval;
    ++visibleCharacters;
    UpdateTypewriterText();
}

void PortGuideUI::UpdateTypewriterText() {
    if (!typewriter) return;
    ShowParagraph(*typewriter, Utf8::Substring(message, 0, visibleCharacters), TipLineHeight);
}

const SandBucket* PortGuideUI::FrontBucket(int column) const {
    const auto& columns = args.session->Columns;
    if (column >= std::ssize(columns) || columns[column].empty()) return nullptr;
    return columns[column].front();
}

void PortGuideUI::ShowFinger(const SandBucket* bucket) {
    if (!bucket || fingers.contains(bucket) || !fingerRoot || fingerRoot->ChildCount() == 0) return;
    // The number of fingers in use picks the node, so the first lesson, having just dropped its
    // only finger, takes child 0 again. Past the last child, a copy of child 0 is made.
    const int index = static_cast<int>(fingers.size());
    Node& finger = index < fingerRoot->ChildCount() ? fingerRoot->Child(index)
                                                    : Clone(fingerRoot->Child(0), fingerRoot.Get());
    finger.SetActive(true);
    fingers[bucket] = finger;
}

void PortGuideUI::PlaceFingers() {
    if (!args.world) return;
    const Node& view = GetNode();
    for (const auto& [bucket, finger] : fingers) {
        const Vec2 foot = args.world->WorldToUIScreen(args.world->GetWorldPosition(*bucket));
        // The lift is added in the view's local space, so its 30 units scale with the view and not
        // with the screen's pixels.
        const Vec2 belly = LocalToScreen(view, ScreenToLocal(view, foot) + FingerLift);
        finger->transform.SetPosition(ScreenToWorld(view, belly));
    }
}

}  // namespace velmoria
