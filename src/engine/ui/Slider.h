// A control that picks a number by a press or a drag from left to right. It moves the anchors of
// its fill and its handle across their parents.
#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

namespace velmoria {

class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return value_; }
    /// The value is held between `minValue` and `maxValue`.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}
    void ReadFields(Fields& fields) override;

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    Ref<Node> fill;
    Ref<Node> handle;

private:
    float value_ = 0;
};

}  // namespace velmoria
