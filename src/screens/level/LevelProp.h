// The three props of the level screen, in the order of its bar.
#pragma once

#include <array>
#include <string_view>

#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/PropAim.h"
#include "screens/popups/AdPlacement.h"

namespace velmoria {

struct LevelProp {
    /// Of its button, and its key in the save's stock and first-use records.
    std::string_view name;
    /// The placement of the video that pays for it.
    int adId;
    /// `None` for a prop that acts at once.
    PropAim aim;
    bool (SandGameSession::*canUse)() const;

    bool IsUsable(const SandGameSession& session) const { return (session.*canUse)(); }
};

inline constexpr std::array<LevelProp, 3> LevelProps{{
    {"remove", AdPlacement::RemoveProp, PropAim::Remove, &SandGameSession::CanUseRemove},
    {"refresh", AdPlacement::RefreshProp, PropAim::None, &SandGameSession::CanUseRefresh},
    {"magnet", AdPlacement::MagnetProp, PropAim::Magnet, &SandGameSession::CanUseMagnet},
}};

}  // namespace velmoria
