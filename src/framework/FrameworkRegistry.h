#pragma once

namespace velmoria {

/// Makes the framework's components known to templates.
void RegisterFramework();

}  // namespace velmoria
