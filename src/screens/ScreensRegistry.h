// Where the screens layer registers its components.
#pragma once

namespace velmoria {

/// Makes the screens' components known to templates.
void RegisterScreens();

}  // namespace velmoria
