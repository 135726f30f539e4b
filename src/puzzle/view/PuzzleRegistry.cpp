/*
 * Ties each name to its C++ type in the current registry, so it has to run before a template that
 * uses one of these names is read.
 */
#include "puzzle/view/PuzzleRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "puzzle/view/PeloraAtlasRenderer.h"
#include "puzzle/view/PeloraRenderPassFeature.h"
#include "puzzle/view/QuestionMarkBadge.h"

namespace velmoria {

void RegisterPuzzle() {
    ComponentRegistry& registry = ComponentRegistry::Current();
    registry.Add<PeloraAtlasRenderer>("PeloraAtlasRenderer");
    registry.Add<PeloraRenderPassFeature>("PeloraRenderPassFeature");
    registry.Add<QuestionMarkBadge>("QuestionMarkBadge");
}

}  // namespace velmoria
