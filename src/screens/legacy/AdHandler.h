// The earlier receiver of the rewarded video's answer. The platform's messages go to
// velmoria::AdHandler.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/platform/Callbacks.h"

namespace velmoria::legacy {

class AdHandler : public Component {
public:
    /// Null until one has woken.
    static AdHandler* Instance();

    void OnVideoReward(const std::string& code) const { Answer(callback, code == "true", ""); }
    bool OnMessage(std::string_view method, std::string_view text) override;

    ResultCallback callback;

protected:
    void Awake() override;
};

}  // namespace velmoria::legacy
