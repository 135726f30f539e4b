#include <algorithm>

#include "support/game/LevelPlayer.h"
#include "tour/Tour.h"

namespace velmoria {
namespace {

/// One without a tutorial or a hint to dismiss.
constexpr int PlainLevel = 4;

/// The front row goes onto the belt: three that merge, and two that draw sand from the whale.
void ShowSpecials(GameHarness& game) {
    LevelPlayer player(game);
    player.Enter(PlainLevel, R"({"reward": 1002, "hezi_random": 0, "hezi": [
        ["2_20",     "2_20",      "2_20",     "7_40",      "3_200"],
        ["8_20_501", "10_25_3_8", "1_30_4_7", "5_10_601",  "5_10_601"],
        ["16_20_1",  "9_20_2",    "17_35_5",  "5_10_601",  "5_10_601"],
        ["4_15",     "13_20_101", "6_20_101", "15_30",     "12_25"],
        ["2_90",     "7_90",      "3_90",     "14_20",     "11_20"],
        ["2_90",     "7_90",      "3_90",     "0_20",      "8_20"]]})");
    const SandGameSession& session = player.Session();
    for (int column = 0; column < 3; ++column) player.TapFront(column);
    game.WaitUntil("the merge", [&] { return session.Selected.size() == 1; });
    player.TapFront(3);
    player.TapFront(4);
    game.StepSeconds(0.8);
    game.WaitUntil("sand to stream into buckets in plain sight", [&] {
        const auto inSight = [](const SandBucket* bucket) { return std::abs(bucket->X()) < 3; };
        return session.Flying.size() > 60 && std::ranges::all_of(session.Selected, inSight);
    });
}

/// All eighteen in the order of their ids: three on the belt, and three rows of five.
void ShowColours(GameHarness& game) {
    LevelPlayer player(game);
    player.Enter(PlainLevel, R"({"reward": 1045, "hezi_random": 0, "hezi": [
        ["0_20",  "1_20",  "2_20",  "6_20",  "7_20"],
        ["3_20",  "4_20",  "5_20",  "11_20", "12_20"],
        ["8_20",  "9_20",  "10_20", "16_20", "17_20"],
        ["13_20", "14_20", "15_20"]]})");
    player.Session().PauseAbsorb();
    for (int column = 0; column < 3; ++column) player.TapFront(column);
    game.StepSeconds(1);
}

const TourStops Stops{
    {"world-specials", ShowSpecials},
    {"world-colours", ShowColours},
};

}  // namespace
}  // namespace velmoria
