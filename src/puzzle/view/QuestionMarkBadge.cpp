/*
 * Polls the atlas renderer in every late update and sets the badge to the opposite of its enabled
 * state.
 */
#include "puzzle/view/QuestionMarkBadge.h"

#include "engine/assets/Fields.h"
#include "puzzle/view/PeloraAtlasRenderer.h"

namespace velmoria {

void QuestionMarkBadge::ReadFields(Fields& fields) {
    fields.Read("atlas", atlas_);
    fields.Read("badge", badge_);
}

void QuestionMarkBadge::LateUpdate() {
    if (atlas_ && badge_) badge_->SetActive(!atlas_->Enabled());
}

}  // namespace velmoria
