// The answers that `PortUIBinding::Node` has found under this root. They are never refreshed.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace velmoria {

class PortNodeCache : public Component {
public:
    /// A lookup that found nothing has an empty entry.
    std::unordered_map<std::string, Ref<Node>> Nodes;
};

}  // namespace velmoria
