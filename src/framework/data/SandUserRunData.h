// The sand game's part of the save. The field names are the stored keys. Times are UTC Unix
// milliseconds, 0 when not set; dates are local, "yyyy-MM-dd".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/CountMap.h"

namespace velmoria {

struct SandUserRunData {
    int schema = 1;
    int curLevelId = 101;  ///< the row of the level to play next
    int gold = 0;
    int star = 0;
    int stamina = 5;
    std::int64_t staminaRecoverStartTime = 0;  ///< when the running interval began
    std::int64_t unlimitedStaminaEndTime = 0;
    std::int64_t doubleGoldEndTime = 0;
    std::int64_t todayLoginTime = 0;
    int curFontSkinId = 0;
    int straightWins = 0;
    CountMap props{{"remove", 1}, {"refresh", 1}, {"magnet", 1}};
    std::vector<int> ownCollects;
    std::vector<int> ownSkins;
    std::vector<int> playedLevelIds;
    CountMap guideRecord;  ///< counters and one-time markers
    CountMap adRecord;     ///< completed videos by placement id
    CountMap localRecord;  ///< the sign-in's state
    std::vector<int> shopIds;
    CountMap shopBuyRecord;  ///< today's purchases by shop row id
    std::string shopDay;

    bool operator==(const SandUserRunData&) const = default;
};

}  // namespace velmoria
