#pragma once

namespace velmoria {

/// Makes the shell's components known to templates.
void RegisterShell();

}  // namespace velmoria
