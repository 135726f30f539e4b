/*
 * Keeps the most recently woken component in a per-run slot, and hands the text of an
 * OnVideoReward message to its callback.
 */
#include "screens/legacy/AdHandler.h"

#include "base/PerRun.h"

namespace velmoria::legacy {

AdHandler* AdHandler::Instance() {
    return PerRun<Ref<AdHandler>>().Get();
}

bool AdHandler::OnMessage(std::string_view method, std::string_view text) {
    if (method != "OnVideoReward") return false;
    OnVideoReward(std::string(text));
    return true;
}

void AdHandler::Awake() {
    PerRun<Ref<AdHandler>>() = this;
}

}  // namespace velmoria::legacy
