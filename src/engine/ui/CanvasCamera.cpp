/*
 * Loads the background colour, which Canvases::BackgroundColor may hand out.
 */
#include "engine/ui/CanvasCamera.h"

#include "engine/assets/Fields.h"

namespace velmoria {

void CanvasCamera::ReadFields(Fields& fields) {
    fields.Read("backgroundColor", backgroundColor);
}

}  // namespace velmoria
