/*
 * Compares the aspect ratio of the screen with that of the design and sets the scaler's match
 * accordingly, on start and whenever the screen size changes.
 */
#include "framework/ui/CanvasScreenAdapter.h"

#include "base/Log.h"
#include "engine/host/Screen.h"

namespace velmoria {

void CanvasScreenAdapter::Start() {
    targetCanvas = GetNode().Get<Canvas>();
    canvasScaler = GetNode().Get<CanvasScaler>();
    if (!targetCanvas || !canvasScaler) {
        Log::Error("CanvasScreenAdapter: 缺少Canvas或CanvasScaler组件!");
        return;
    }
    Adapt();
}

void CanvasScreenAdapter::Update() {
    if (targetCanvas && screenSize != IVec2(Screen::Size())) Adapt();
}

void CanvasScreenAdapter::Adapt() {
    const Vec2 screen = Screen::Size();
    // Recorded before the check below, so an empty screen is not tried again each frame.
    screenSize = screen;
    if (screen.x <= 0 || screen.y <= 0) return;
    currentScreenRatio = screen.x / screen.y;
    // The design ratio is about 0.562, so 1080 by 2400 (0.45) fits the width.
    SetFit(currentScreenRatio > designRatio);
}

void CanvasScreenAdapter::SetFit(bool height) {
    if (!canvasScaler) return;
    canvasScaler->SetMatch(height ? 1 : 0);
    isFitHeight = height;
    isFitWidth = !height;
}

}  // namespace velmoria
