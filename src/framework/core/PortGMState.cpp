/*
 * Keeps one state per run and reads, clears and announces the overrides in it.
 */
#include "framework/core/PortGMState.h"

#include "base/PerRun.h"

namespace velmoria {

PortGMState& PortGMState::Current() {
    return PerRun<PortGMState>();
}

std::string PortGMState::GetOverride(std::string_view name, std::string_view fallback) {
    const auto& overrides = Current().Overrides;
    const auto found = overrides.find(name);
    return found != overrides.end() ? std::to_string(found->second) : std::string(fallback);
}

// Clears before raising `Changed`, so a listener that calls `GetOverride` already gets its
// fallback.
void PortGMState::ClearOverrides() {
    Current().Overrides.clear();
    Notify();
}

void PortGMState::Notify() {
    Current().Changed.Raise();
}

}  // namespace velmoria
