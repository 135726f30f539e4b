/*
 * Chooses and applies the materials of a bucket. CurrentLook takes a snapshot of the state,
 * UpdateLook compares it with the last one, and ApplyColor repaints on a difference or a move. The
 * painting reads look_, so the new look must be stored first.
 */
#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/BucketView.h"
#include "puzzle/view/PeloraAtlasRenderer.h"
#include "puzzle/view/WorldAssets.h"
#include "puzzle/view/WorldEffects.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

constexpr std::string_view PlanarShadow = "_PeloraPlanarShadow";
constexpr std::string_view PlanarLightDirection = "_PeloraPlanarLightDirection";

}  // namespace

BucketView::Look BucketView::CurrentLook() const {
    return {stage_.session.GetDisplayedColor(bucket_), bucket_.IsFrozen, bucket_.IsUnlocked,
            bucket_.IsRevealed};
}

// A move forces a repaint even if the look is equal, because BodyMaterial also depends on row and
// track, which the look does not hold.
void BucketView::UpdateLook(bool moved) {
    const Look look = CurrentLook();
    if (!moved && look == look_) return;
    if (look.revealed && !look_.revealed) effects_.PlaySound("wh");
    look_ = look;
    ApplyColor();
}

void BucketView::ApplyColor() {
    // Clamping keeps the index inside the table: a colour of -1 takes entry 0.
    const std::string_view colorName =
        ColorTextures[std::clamp(look_.color, 0, SandPalette::ColorCount - 1)];
    if (wings_) Paint(wings_->GetNode(), stage_.assets.WingMaterial(colorName));

    const std::shared_ptr<const Material> material =
        stage_.assets.FindMaterial(BodyMaterial(colorName));
    const std::vector<PeloraAtlasRenderer*> atlases =
        bodyAtlas_ ? std::vector{bodyAtlas_.Get()}
                   : model_->GetAllInChildren<PeloraAtlasRenderer>();
    for (PeloraAtlasRenderer* atlas : atlases) {
        atlas->SetEnabled(look_.revealed);
        for (const Ref<MeshRenderer>& renderer : atlas->meshRenderers) {
            if (!renderer) continue;
            if (material) renderer->material = material;
            // This wipes the values set per renderer, so the shadow values must be written after
            // this loop.
            renderer->properties.Clear();
        }
        if (!look_.revealed) continue;
        atlas->SetTexture(colorName);
        atlas->SetTintColor(Color::White);
    }

    for (MeshRenderer* renderer : object_->GetAllInChildren<MeshRenderer>()) {
        renderer->properties.SetFloat(PlanarShadow, renderer->castShadows ? 1 : 0);
        renderer->properties.SetVector(PlanarLightDirection, stage_.planarLightDirection);
    }
}

// The first match wins. A revealed, free bucket in row 0 gets the outline, while the same bucket
// in row 2 gets the material of its colour.
std::string_view BucketView::BodyMaterial(std::string_view colorName) const {
    if (!look_.revealed) return "questionMark";
    if (bucket_.Track || bucket_.IsImmediateRemoval) return "bucketDefault";
    if (bucket_.Row != 0 || look_.frozen || !look_.unlocked) return colorName;
    return "bucketOutline";
}

}  // namespace velmoria
