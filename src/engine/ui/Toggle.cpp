/*
 * A click flips the state through SetIsOn, which raises the event only on a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"

namespace velmoria {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ReadFields(Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Read("checkmark", checkmark);
    // Follows the checkmark's field, so that the loaded state shows on it; listeners are not told.
    SetIsOnWithoutNotify(fields.Get("isOn", isOn_));
}

}  // namespace velmoria
