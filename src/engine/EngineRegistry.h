// What the engine adds to the registries at the start of a run.
#pragma once

namespace velmoria {

/// Makes the engine's components known to templates, and its kinds of asset to the asset system.
void RegisterEngine();

}  // namespace velmoria
