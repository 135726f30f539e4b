// Keeps the whole design area on the screen: a canvas scales with the width of a screen that is
// narrower than the design, and with the height of a wider one.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace velmoria {

class CanvasScreenAdapter : public Component {
public:
    static constexpr float designWidth = 750;
    static constexpr float designHeight = 1334;
    static constexpr float designRatio = designWidth / designHeight;

    void Adapt();
    void SetFitWidth() { SetFit(false); }
    void SetFitHeight() { SetFit(true); }

    Ref<Canvas> targetCanvas;
    Ref<CanvasScaler> canvasScaler;
    /// The screen that was last adapted to.
    IVec2 screenSize{0};
    bool isFitHeight = false;
    bool isFitWidth = false;
    float currentScreenRatio = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void SetFit(bool height);
};

}  // namespace velmoria
