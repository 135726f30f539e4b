/*
 * Queues messages and plays each as one tween sequence: fade in, rise, hold, fade out. A new
 * message starts a sequence only when none is active; otherwise it waits, and the end of the
 * running sequence calls `ShowNext`, which takes the next message or closes the view. `Stop` kills
 * the sequence and drops the waiting messages.
 */
#include "shell/overlay/PortTipsUI.h"

#include "base/Utf8.h"
#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace velmoria {

void PortTipsUI::ReadFields(Fields& fields) {
    BaseUI::ReadFields(fields);
    fields.Read("tip", tip);
    fields.Read("label", label);
    fields.Read("tipOpacity", tipOpacity);
    fields.Read("riseDistance", riseDistance);
    fields.Read("fadeSeconds", fadeSeconds);
    fields.Read("riseSeconds", riseSeconds);
    fields.Read("holdSeconds", holdSeconds);
}

void PortTipsUI::Init(const Args& args) {
    Stop();
    // The template's position and height are read once only. Later the rise has moved the tip and
    // `FitToText` has resized it, so reading them again would let it creep upwards and grow.
    if (!std::exchange(initialized, true)) {
        startPosition = tip->rect.AnchoredPosition();
        minimumHeight = tip->rect.Height();
    }
    LetPointersThrough();
    Enqueue(args);
}

void PortTipsUI::Stop() {
    animation.Kill();
    messages.clear();
}

void PortTipsUI::LetPointersThrough() {
    Node& root = GetNode();
    for (CanvasGroup* group : {&root.GetOrAdd<CanvasGroup>(), &*tipOpacity}) {
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    for (Graphic* graphic : root.GetAllInChildren<Graphic>()) graphic->raycastTarget = false;
    for (auto* raycaster : root.GetAllInChildren<PointerRaycaster>()) raycaster->SetEnabled(false);
}

void PortTipsUI::Enqueue(const Args& args) {
    std::string message = ArgText(args, 0).value_or("");
    // A blank message is dropped, but the call goes on: with nothing playing and nothing queued,
    // `ShowNext` closes the view instead of leaving it open and empty.
    if (!Utf8::IsBlank(message)) messages.push_back(std::move(message));
    if (!animation.IsActive()) ShowNext();
}

void PortTipsUI::ShowNext() {
    if (messages.empty()) return CloseUI();
    label->SetText(std::move(messages.front()));
    messages.pop_front();
    // The previous message left the tip at the top of its rise.
    tip->rect.SetAnchoredPosition(startPosition);
    FitToText();
    tip->SetActive(true);
    tipOpacity->alpha = 0;

    // The steps follow one another, so with the default values a message takes 0.5 + 1 + 1 + 0.5 =
    // 3 seconds.
    animation = Tweens::Sequence()
                    .Append(Tweens::Fade(*tipOpacity, 1, fadeSeconds))
                    .Append(Tweens::AnchoredMoveY(*tip, startPosition.y + riseDistance, riseSeconds)
                                .SetEase(Ease::InOutQuad))
                    .AppendInterval(holdSeconds)
                    .Append(Tweens::Fade(*tipOpacity, 0, fadeSeconds))
                    .SetUnscaled()
                    .SetLink(*this)
                    .OnComplete([this] { ShowNext(); });
}

// Needs the new text to be set already. With a template height of 80, a text that needs 120 makes
// the panel 120 high, and one that needs 50 leaves it at 80.
void PortTipsUI::FitToText() {
    // The label is stretched over the panel, and wraps at its width.
    tip->rect.SetHeight(std::max(minimumHeight, label->PreferredSize().y));
}

}  // namespace velmoria
