/*
 * Reads from the asset whether the masking shape itself is drawn.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/Fields.h"

namespace velmoria {

void Mask::ReadFields(Fields& fields) {
    fields.Read("showGraphic", showGraphic);
}

}  // namespace velmoria
