/*
 * Registers the sub-game's view under the class name that templates use.
 */
#include "subgame/view/SubGameRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "subgame/view/PortDrizenUI.h"

namespace velmoria {

void RegisterSubGame() {
    ComponentRegistry::Current().Add<PortDrizenUI>("PortDrizenUI");
}

}  // namespace velmoria
