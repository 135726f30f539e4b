// Makes the framework's components known to templates.
#pragma once

namespace velmoria {

void RegisterFramework();

}  // namespace velmoria
