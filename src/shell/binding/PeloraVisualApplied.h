// The behaviour classes that a node has been given, so that it gets each only once however many
// `PeloraVisualBehaviour`s stand above it.
#pragma once

#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace velmoria {

class PeloraVisualApplied : public Component {
public:
    std::set<std::string> Classes;
};

}  // namespace velmoria
