// On every copy that a pool hands out: returns the copy once it has been active for its lifetime.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace velmoria {

class GameObjectPoolInfo : public Component {
public:
    /// In seconds of scaled time; with 0 or less the copy stays out.
    float lifetime = 0;
    std::string poolName;

protected:
    void OnEnable() override;
    void OnDisable() override { countdown_.Cancel(); }

private:
    Task<> CountDown();

    Task<> countdown_;
};

}  // namespace velmoria
