// Makes the sub-game's components known to templates.
#pragma once

namespace velmoria {

void RegisterSubGame();

}  // namespace velmoria
