// The UI toolkit's part of the component registry.
#pragma once

namespace velmoria {

class ComponentRegistry;

/// Makes the toolkit's components known to templates.
void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace velmoria
