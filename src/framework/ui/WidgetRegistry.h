#pragma once

namespace velmoria {

class ComponentRegistry;

/// Makes the components of converted templates and the screen adapters known to templates.
void RegisterWidgets(ComponentRegistry& registry);

}  // namespace velmoria
