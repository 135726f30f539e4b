// The game's total leaderboard, as the settings name it.
#pragma once

#include <string>

namespace velmoria {

struct SandPlatformConfig {
    static const std::string& TotalLeaderboardId();
    static bool HasLeaderboard();
};

}  // namespace velmoria
