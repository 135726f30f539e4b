// Anti-aliasing for untextured meshes. A thin fringe costs a few pixels along the outline, where
// multisampling would cost the whole screen several times over.
#pragma once

#include "engine/ui/UIMesh.h"

namespace velmoria {

/// `mesh` with each outline replaced by a band, `width` wide, that fades from opaque to clear.
/// An outline is a closed chain of edges that belong to one triangle only.
UIMesh SmoothEdges(const UIMesh& mesh, float width);

}  // namespace velmoria
