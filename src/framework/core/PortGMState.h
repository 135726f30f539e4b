// The developer switches and skin overrides that the screens consult. The switches only count while
// the master switch `Open` is on, and nothing in the game turns it on.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace velmoria {

struct PortGMState {
    static PortGMState& Current();

    /// The override of a skin ("bg", "ui") as decimal text, or `fallback` when there is none.
    static std::string GetOverride(std::string_view name, std::string_view fallback);
    static void ClearOverrides();
    /// Raises `Changed`.
    static void Notify();

    bool Open = false;  ///< Also makes every rewarded video succeed at once.
    bool OpenPanel = false;
    bool Path = true;  ///< Shows the node "gmPath".
    bool Coordinate = true;
    bool Pause = true;
    bool HideUI = false;   ///< Makes the level's controls transparent.
    bool Console = false;  ///< Shows the node "debug".
    std::map<std::string, int, std::less<>> Overrides;
    Event<> Changed;
};

}  // namespace velmoria
