/*
 * Computes the canvas size, tests the screen's shape and converts positions between nodes.
 * `GetScreen` keeps its last result in per-run state, so a call that finds no scaler still has a
 * size to return, at first 750 by 1334.
 */
#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/IUtils.h"

namespace velmoria::IUtils {
namespace {

struct LastScreen {
    Ref<CanvasScaler> canvasScaler;
    Vec2 _screenSize{750, 1334};
};

// The tolerance is relative: near 1.33 it is about 0.0000013, so only rounding errors pass.
bool Approximately(float a, float b) {
    return std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace

Vec2 GetScreen(const Node& tf) {
    auto& [canvasScaler, screenSize] = PerRun<LastScreen>();
    canvasScaler = tf.Get<CanvasScaler>();
    if (canvasScaler) {
        // A screen of 1500 by 2668 at a scale of 2 gives 750 by 1334.
        screenSize = Screen::Size() / canvasScaler->ScaleFor(Screen::Size());
    } else {
        Log::Error("CanvasScaler component not found on the object");
    }
    return screenSize;
}

bool IsIPad() {
    return false;
}

// Accepts both orientations: 2048 by 1536 matches 4/3, and 1536 by 2048 matches 3/4.
bool IsScreenAspectRatioIPad() {
    const float ratio = Screen::Size().x / Screen::Size().y;
    return Approximately(ratio, 4.0f / 3) || Approximately(ratio, 3.0f / 4);
}

Vec2 ConvertAnchoredPosition(const Node& currentRectTransform, const Node& targetParent) {
    const Vec3 world(Vec2(targetParent.transform.Position()), 0);
    const Node* parent = currentRectTransform.Parent();
    // A node without a parent lives in world space, so the position needs no conversion.
    return parent ? parent->transform.InverseTransformPoint(world) : world;
}

}  // namespace velmoria::IUtils
