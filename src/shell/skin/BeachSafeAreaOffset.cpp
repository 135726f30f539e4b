/*
 * Moves a node inwards by the strip that the safe area leaves free at its edge, starting afresh
 * from the remembered position in each late update, so the shifts do not add up.
 */
#include "shell/skin/BeachSafeAreaOffset.h"

#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"

namespace velmoria {

BeachSafeAreaOffset& BeachSafeAreaOffset::Add(Node& rect, bool top) {
    auto& offset = rect.Add<BeachSafeAreaOffset>();
    offset.position_ = rect.rect.AnchoredPosition();
    offset.top_ = top;
    if (auto* canvas = rect.GetInParent<Canvas>()) offset.canvas_ = canvas->Root().GetNode();
    offset.LateUpdate();
    return offset;
}

void BeachSafeAreaOffset::LateUpdate() {
    const float screenHeight = Screen::Size().y;
    if (!canvas_ || screenHeight <= 0) return;
    const Rect safe = Screen::SafeArea();
    const float pixels = std::max(top_ ? screenHeight - safe.Max().y : safe.y, 0.0f);
    // Pixels become canvas units: 90 of 2400 pixels on a canvas 1600 high give 60.
    const float inset = pixels * canvas_->rect.Height() / screenHeight;
    GetNode().rect.SetAnchoredPosition(position_ + Vec2(0, top_ ? -inset : inset));
}

}  // namespace velmoria
