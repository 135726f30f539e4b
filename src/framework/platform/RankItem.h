// One entry of a leaderboard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/platform/ListItemData.h"

namespace velmoria {

struct RankItem : ListItemData {
    std::string openId;  ///< the player's id on the platform
    std::string name;
    std::int64_t score = 0;
    std::string url;        ///< of the avatar
    std::int64_t rank = 0;  ///< 1 is first

    /// From 10000 on in 万, with two decimals.
    static std::string FormatScore(std::int64_t score);
    /// More than eight characters are cut to eight and "...".
    static std::string FormatName(std::string_view name);
};

}  // namespace velmoria
