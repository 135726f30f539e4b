/*
 * Finds a guide row by type and level, scanning the config rows anew on each call, and builds an
 * icon's address from the row's "pic".
 */
#include "screens/GuideTable.h"

#include "shell/config/PortConfig.h"

namespace velmoria {

const Json* GuideTable::Find(Type type, int level) {
    for (const Json* row : PortConfig::Rows(PortConfig::Guides)) {
        if (PortConfig::Int(row, "type", 0) != type) continue;
        if (PortConfig::Int(row, "level", 0) == level) return row;
    }
    return nullptr;
}

std::string GuideTable::IconAddress(const Json* row) {
    return PortConfig::Raw + "uiSprites/levelElements/" + PortConfig::Str(row, "pic") + ".png";
}

}  // namespace velmoria
