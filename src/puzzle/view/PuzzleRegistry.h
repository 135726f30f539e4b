// Adds the components that the level's templates name.
#pragma once

namespace velmoria {

void RegisterPuzzle();

}  // namespace velmoria
