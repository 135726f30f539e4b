/*
 * Adds the framework's components, and then its widgets, to one registry under the names that
 * templates use.
 */
#include "framework/FrameworkRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/PortGMPanel.h"
#include "framework/platform/AdHandler.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/IButton.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/WidgetRegistry.h"

namespace velmoria {

void RegisterFramework() {
    // Looked up once, at the call: a registry that becomes current later does not get these names.
    ComponentRegistry& registry = ComponentRegistry::Current();
    registry.Add<AdHandler>("AdHandler");
    registry.Add<AudioMgr>("AudioMgr");
    registry.Add<BaseButton>("BaseButton");
    registry.Add<BaseUI>("BaseUI");
    registry.Add<IButton>("IButton");
    registry.Add<PortGMPanel>("PortGMPanel");
    registry.Add<UIMgr>("UIMgr");
    RegisterWidgets(registry);
}

}  // namespace velmoria
