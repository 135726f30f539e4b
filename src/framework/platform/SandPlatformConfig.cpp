/*
 * Reads the leaderboard id from the current settings at each call; an id that is blank after
 * trimming counts as no leaderboard.
 */
#include "framework/platform/SandPlatformConfig.h"

#include "base/Text.h"
#include "framework/core/Settings.h"

namespace velmoria {

const std::string& SandPlatformConfig::TotalLeaderboardId() {
    return Settings::Current().totalLeaderboardId;
}

bool SandPlatformConfig::HasLeaderboard() {
    return !Trim(TotalLeaderboardId()).empty();
}

}  // namespace velmoria
