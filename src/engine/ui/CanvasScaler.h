// Scales the root canvas on its node so that a design size fills the screen's width or height.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace velmoria {

class CanvasScaler : public Component {
public:
    void SetReferenceResolution(Vec2 resolution);
    /// 0 matches the width, 1 the height, and what lies between blends the two scales.
    void SetMatch(float match);

    /// Pixels per canvas unit on a screen of that size.
    float ScaleFor(Vec2 screenSize) const;

    void ReadFields(Fields& fields) override;

protected:
    void OnEnable() override { Refit(); }

private:
    void Refit() const;

    Vec2 referenceResolution_{750, 1334};
    float match_ = 0;
};

}  // namespace velmoria
