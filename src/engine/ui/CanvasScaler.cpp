/*
 * Blends the width and height ratios into one scale, and refits the canvas on the same node when a
 * setter changes an input.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"

namespace velmoria {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    Refit();
}

void CanvasScaler::SetMatch(float match) {
    match_ = match;
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution_;
    // The blend is geometric: ratios of 2 and 1 with a match of 0.5 give about 1.41, not 1.5.
    return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void CanvasScaler::ReadFields(Fields& fields) {
    fields.Read("referenceResolution", referenceResolution_);
    fields.Read("match", match_);
}

void CanvasScaler::Refit() const {
    if (auto* canvas = GetNode().Get<Canvas>()) canvas->FitToScreen();
}

}  // namespace velmoria
