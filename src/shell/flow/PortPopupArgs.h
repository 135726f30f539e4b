// What a popup dialog shows and whom it answers. Each kind of popup reads only its own fields.
#pragma once

#include <functional>
#include <string>

namespace velmoria {

struct PortPopupArgs {
    float progress = 0;  ///< of the level, 0..1
    std::string type;    ///< the prop on offer: "remove", "refresh" or "magnet"
    int adId = 0;        ///< placement of the popup's rewarded video
    int reviveType = 1;  ///< 1: a slot and one bucket of choice; 2: all boxes
    int gold = 0;
    int collectId = 0;                 ///< the picture won; below 1 for none
    int time = 0;                      ///< whole seconds played
    bool isMain = false;               ///< the settings were opened from the home screen
    std::string rewardStr;             ///< "item_count" entries joined by ";"
    std::function<void(bool)> result;  ///< true for the popup's main action
    int currentLevel = 0;
    bool hideGMPanel = false;
    std::function<void(int)> goLevel;
};

}  // namespace velmoria
