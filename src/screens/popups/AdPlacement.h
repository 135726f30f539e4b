// The ids under which rewarded videos are requested and counted in the save.
#pragma once

namespace velmoria::AdPlacement {

inline constexpr int UnlockSlot = 101;
inline constexpr int RemoveProp = 301;
inline constexpr int FinishLevel = RemoveProp;
inline constexpr int RefreshProp = 302;
inline constexpr int MagnetProp = 303;
inline constexpr int Stamina = 401;
inline constexpr int ShopRoll = 501;
inline constexpr int ShopItem = 502;
inline constexpr int MultiplyCoins = 801;
inline constexpr int SubGameShapes = 3001;
inline constexpr int SubGameRevive = 3002;

constexpr int Revive(int reviveType) {
    return 200 + reviveType;
}

}  // namespace velmoria::AdPlacement
