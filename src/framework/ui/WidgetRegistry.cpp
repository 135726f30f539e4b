/*
 * Adds each widget component to the registry under the name that templates use for it. A new
 * widget needs its include and a line here.
 */
#include "framework/ui/WidgetRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/BgAdapter.h"
#include "framework/ui/CanvasScreenAdapter.h"
#include "framework/ui/PeloraButtonScale.h"
#include "framework/ui/PeloraImage.h"
#include "framework/ui/PeloraLayout.h"
#include "framework/ui/PeloraNodeBinding.h"
#include "framework/ui/PeloraProgressBar.h"
#include "framework/ui/PeloraRichText.h"
#include "framework/ui/PeloraWidget.h"

namespace velmoria {

// The strings belong to the template format: renaming a class must leave its string alone, or
// existing templates would no longer match it.
void RegisterWidgets(ComponentRegistry& registry) {
    registry.Add<BgAdapter>("BgAdapter");
    registry.Add<CanvasScreenAdapter>("CanvasScreenAdapter");
    registry.Add<PeloraButtonScale>("PeloraButtonScale");
    registry.Add<PeloraImage>("PeloraImage");
    registry.Add<PeloraLayout>("PeloraLayout");
    registry.Add<PeloraNodeBinding>("PeloraNodeBinding");
    registry.Add<PeloraProgressBar>("PeloraProgressBar");
    registry.Add<PeloraRichText>("PeloraRichText");
    registry.Add<PeloraWidget>("PeloraWidget");
}

}  // namespace velmoria
