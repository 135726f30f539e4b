/*
 * Advances a skeleton by each frame's time and draws it untinted under the given world matrix.
 */
#include "engine/animation/SkeletonRenderer.h"

#include "engine/scene/Time.h"

namespace velmoria {

void SkeletonRenderer::Draw(DrawList& list, const Mat4& localToWorld) {
    Player().Draw(list, localToWorld, Color::White);
}

void SkeletonRenderer::Update() {
    Player().Advance(Time::Delta());
}

}  // namespace velmoria
