// Starts the small animations that a converted template describes only in its component data:
// floating, random speeds and frame-by-frame switching, for its own node and all below it.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmoria {

class Json;
class PeloraNodeBinding;

class PeloraVisualBehaviour : public Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(const Json& record, PeloraNodeBinding& binding,
               std::span<PeloraNodeBinding* const> bindings);

    std::vector<Tween> tweens;
};

}  // namespace velmoria
