/*
 * Keeps a layout in the current canvases' list for as long as it is enabled.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvases.h"

namespace velmoria {

void Layout::OnEnable() {
    Canvases::Current().layouts_.push_back(this);
}

void Layout::OnDisable() {
    std::erase(Canvases::Current().layouts_, this);
}

}  // namespace velmoria
