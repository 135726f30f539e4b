/*
 * Ties the names used in templates to the component classes they create. The namespace in each
 * name keeps legacy::AdHandler apart from velmoria::AdHandler.
 */
#include "screens/legacy/LegacyRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/legacy/AdHandler.h"
#include "screens/legacy/PanelHome.h"
#include "screens/legacy/PanelRank.h"
#include "screens/legacy/PanelRateBox.h"
#include "screens/legacy/PanelSettings.h"
#include "screens/legacy/RankListItem.h"

namespace velmoria::legacy {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AdHandler>("legacy::AdHandler");
    registry.Add<PanelHome>("legacy::PanelHome");
    registry.Add<PanelRank>("legacy::PanelRank");
    registry.Add<PanelRateBox>("legacy::PanelRateBox");
    registry.Add<PanelSettings>("legacy::PanelSettings");
    registry.Add<RankListItem>("legacy::RankListItem");
    // The type comes in through PanelRank.h, which includes SFScrollview.h.
    registry.Add<SFScrollview>("legacy::SFScrollview");
}

}  // namespace velmoria::legacy
