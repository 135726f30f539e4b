#pragma once

#include <string>

namespace velmoria {

// The game's total leaderboard, as the settings name it.
struct SandPlatformConfig {
    static const std::string& TotalLeaderboardId();
    static bool HasLeaderboard();
};

}  // namespace velmoria
