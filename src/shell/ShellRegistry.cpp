/*
 * Enters the shell's component types into the component registry, pairing each C++ type with its
 * class name as a string.
 */
#include "shell/ShellRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "shell/binding/PeloraVisualBehaviour.h"
#include "shell/boot/Load.h"
#include "shell/boot/Main.h"
#include "shell/overlay/PortTipsUI.h"
#include "shell/skin/BeachBackground.h"
#include "shell/skin/BeachClearDataUI.h"
#include "shell/skin/BeachLoadingShadowGraphic.h"
#include "shell/skin/BeachLoadingView.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {

// The names go into the registry that is current at the time of the call, so that one must already
// be in place. A new shell component needs its own line here, with the type and the string in
// agreement, to be found by name.
void RegisterShell() {
    ComponentRegistry& registry = ComponentRegistry::Current();
    registry.Add<BeachBackground>("BeachBackground");
    registry.Add<BeachClearDataUI>("BeachClearDataUI");
    registry.Add<BeachBackground>("BeachBackground");
    registry.Add<BeachLoadingShadowGraphic>("BeachLoadingShadowGraphic");
    registry.Add<BeachLoadingView>("BeachLoadingView");
    registry.Add<BeachPanelGraphic>("BeachPanelGraphic");
    registry.Add<Load>("Load");
    registry.Add<Main>("Main");
    registry.Add<PeloraVisualBehaviour>("PeloraVisualBehaviour");
    registry.Add<PortTipsUI>("PortTipsUI");
}

}  // namespace velmoria
