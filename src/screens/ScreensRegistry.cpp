/*
 * Adds the component classes of the screens to the current ComponentRegistry, each under a fixed
 * name, and then passes the same registry on so that the legacy components join it.
 */
#include "screens/ScreensRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/home/PortInfoBar.h"
#include "screens/home/PortMainUI.h"
#include "screens/legacy/LegacyRegistry.h"
#include "screens/level/PortComboScoreController.h"
#include "screens/level/PortGameUI.h"
#include "screens/level/PortGuideUI.h"
#include "screens/level/PortNewElementHintUI.h"
#include "screens/popups/PortPopupUI.h"
#include "screens/social/BeachSocialUI.h"

namespace velmoria {

void RegisterScreens() {
    ComponentRegistry& registry = ComponentRegistry::Current();
    // The string is the name by which the class is registered, so renaming the class alone does
    // not change it.
    registry.Add<PortComboScoreController>("PortComboScoreController");
    registry.Add<PortGameUI>("PortGameUI");
    registry.Add<PortGuideUI>("PortGuideUI");
    registry.Add<PortNewElementHintUI>("PortNewElementHintUI");
    registry.Add<PortInfoBar>("PortInfoBar");
    registry.Add<PortMainUI>("PortMainUI");
    registry.Add<PortPopupUI>("PortPopupUI");
    registry.Add<BeachSocialUI>("BeachSocialUI");
    legacy::RegisterComponents(registry);
}

}  // namespace velmoria
