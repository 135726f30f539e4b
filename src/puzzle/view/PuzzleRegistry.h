#pragma once

namespace velmoria {

/// Adds the components that the level's templates name.
void RegisterPuzzle();

}  // namespace velmoria
