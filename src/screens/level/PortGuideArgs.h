// What the tutorial guides the player through.
#pragma once

#include <memory>

#include "base/Ref.h"

namespace velmoria {

class SandGameSession;
class SandWorldView;

struct PortGuideArgs {
    std::shared_ptr<SandGameSession> session;
    Ref<SandWorldView> world;
    int level = 1;
};

}  // namespace velmoria
