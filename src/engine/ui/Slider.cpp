/*
 * Turns a pointer position into a value and the value into anchors. Press and drag both end in
 * SetValue, which leaves the clamping and the moving of the nodes to SetValueWithoutNotify.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/ui/ScreenSpace.h"

namespace velmoria {
namespace {

void SetHorizontalAnchors(RectTransform& rect, float from, float to) {
    rect.SetAnchors({from, rect.AnchorMin().y}, {to, rect.AnchorMax().y});
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: at a maximum of 1, SetValue(5) on a value
    // of 1 raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::max(minValue, std::min(value, maxValue));
    const float fraction = InverseLerp(minValue, maxValue, value_);
    // From 10 to 20, a value of 15 gives 0.5: the fill spans 0 to 0.5 and both handle anchors sit
    // at 0.5.
    if (fill) SetHorizontalAnchors(fill->rect, 0, fraction);
    if (handle) SetHorizontalAnchors(handle->rect, fraction, fraction);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured there too.
    const Node& track = handle && handle->Parent() ? *handle->Parent() : GetNode();
    const Rect& rect = track.rect.Local();
    const float x = ScreenToLocal(track, event.position).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.x, rect.Max().x, x)));
}

void Slider::ReadFields(Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Read("minValue", minValue);
    fields.Read("maxValue", maxValue);
    fields.Read("fill", fill);
    fields.Read("handle", handle);
    // Comes last because it clamps to the limits and moves the nodes read above.
    SetValueWithoutNotify(fields.Get("value", value_));
}

}  // namespace velmoria
