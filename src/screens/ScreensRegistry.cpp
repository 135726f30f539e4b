#include "screens/ScreensRegistry.h"

#include "engine/assets/ComponentRegistry.h"

namespace velmoria {

void RegisterScreens() {}

}  // namespace velmoria
