// The views of the game's earlier versions. Nothing opens them unless a record of the view
// registry points at one of the templates in content/Legacy.
#pragma once

namespace velmoria {

class ComponentRegistry;

namespace legacy {

/// Templates name them with the namespace: "legacy::PanelHome".
void RegisterComponents(ComponentRegistry& registry);

}  // namespace legacy
}  // namespace velmoria
