/*
 * Sets the node's local scale on start from the ratio of screen width to target width, using the
 * same ratio for the height so that the proportions stay.
 */
#include "framework/ui/BgAdapter.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/IUtils.h"

namespace velmoria {
namespace {

/// Skeletal backgrounds are modelled at a hundredth of their size.
constexpr float SkeletonScale = 100;

}  // namespace

void BgAdapter::ReadFields(Fields& fields) {
    fields.Read("canvas", canvas);
    fields.Read("type", type,
                {{"Image", AdapterType::Image}, {"DragonBones", AdapterType::DragonBones}});
    fields.Read("_targetWidth", _targetWidth);
}

void BgAdapter::Start() {
    Node& node = GetNode();
    if (!canvas) {
        const auto* scaler = node.GetInParent<CanvasScaler>();
        canvas = scaler ? scaler->GetNode() : node;
    }
    // A screen 720 wide and a target of 480 give 1.5; a skeletal background then gets (150, 150,
    // 100).
    const float fit = IUtils::GetScreen(*canvas).x / _targetWidth;
    const float unit = type == AdapterType::DragonBones ? SkeletonScale : 1;
    node.transform.SetLocalScale(Vec3(fit, fit, 1) * unit);
}

}  // namespace velmoria
