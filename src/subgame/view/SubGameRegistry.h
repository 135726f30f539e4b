#pragma once

namespace velmoria {

/// Makes the sub-game's components known to templates.
void RegisterSubGame();

}  // namespace velmoria
