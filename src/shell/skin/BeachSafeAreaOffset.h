// Keeps a widget clear of the notch at the top of the screen, or of the bar at its bottom.
#pragma once

#include "engine/scene/Node.h"

namespace velmoria {

class BeachSafeAreaOffset : public Component {
public:
    /// Where the node stands now is where it belongs on a screen without insets.
    static BeachSafeAreaOffset& Add(Node& rect, bool top);

protected:
    void LateUpdate() override;

private:
    Ref<Node> canvas_;
    Vec2 position_{};
    bool top_ = false;
};

}  // namespace velmoria
