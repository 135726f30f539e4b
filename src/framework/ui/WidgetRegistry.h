// Makes the components of converted templates and the screen adapters known to templates.
#pragma once

namespace velmoria {

class ComponentRegistry;

void RegisterWidgets(ComponentRegistry& registry);

}  // namespace velmoria
