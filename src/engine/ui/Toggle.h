// A control that a click switches on and off.
#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

namespace velmoria {

class Toggle : public Selectable, public ClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void ReadFields(Fields& fields) override;

    Event<bool> onValueChanged;
    /// Optional: shown exactly while the toggle is on.
    Ref<Node> checkmark;

private:
    bool isOn_ = false;
};

}  // namespace velmoria
