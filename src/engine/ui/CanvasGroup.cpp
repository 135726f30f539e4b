/*
 * Loads the group's settings; `alpha` is stored as read, since Canvases clamps it on use.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace velmoria {

void CanvasGroup::ReadFields(Fields& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace velmoria
