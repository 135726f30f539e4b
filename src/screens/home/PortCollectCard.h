// Marks a card of the collection with the picture that it shows at present.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

struct PortCollectCard : Component {
    int CollectId = 0;
};

}  // namespace velmoria
