// Makes the shell's components known to templates.
#pragma once

namespace velmoria {

void RegisterShell();

}  // namespace velmoria
