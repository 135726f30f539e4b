#include "subgame/view/SubGameRegistry.h"

#include "engine/assets/ComponentRegistry.h"

namespace velmoria {

void RegisterSubGame() {}

}  // namespace velmoria
