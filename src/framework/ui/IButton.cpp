/*
 * Answers a click with an optional sound and pulse and then calls the click handlers, while
 * `AddEvent` manages one replaceable handler among them.
 */
#include "framework/ui/IButton.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"

namespace velmoria {
namespace {

constexpr float PulseGrowth = 0.05f;
constexpr float PulseSeconds = 0.1f;

}  // namespace

void IButton::AddEvent(UIEventProxy handler) {
    // The copy kept in `tmpProxy` is what the next call removes.
    OnClick -= std::exchange(tmpProxy, handler);
    OnClick += std::move(handler);
}

void IButton::OnPointerClick(const PointerEvent&) {
    if (!IsActiveAndEnabled()) return;
    if (AudioMgr* audio = AudioMgr::Instance(); audio && PlayClickSound()) {
        audio->ButtonClickEffect();
    }
    if (_ani) Pulse();
    OnClick(GetNode());
}

void IButton::Pulse() {
    // Ends a pulse still running. Both targets come from `originScale`, not the current scale, so
    // quick clicks do not add up: 1 goes to 1.05 and back.
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), originScale + PulseGrowth, PulseSeconds)
        .SetLink(*this)
        .OnComplete([this] { Tweens::Scale(GetNode(), originScale, PulseSeconds).SetLink(*this); });
}

void IButton::ReadFields(Fields& fields) {
    fields.Read("ani", _ani);
    fields.Read("sound", _sound);
    fields.Read("originScale", originScale);
}

void IButton::OnDestroy() {
    Tweens::Kill(GetNode());
}

}  // namespace velmoria
