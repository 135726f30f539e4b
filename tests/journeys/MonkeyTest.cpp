// A short run of the monkey on each path. scripts/monkey runs long ones.
#include <gtest/gtest.h>

#include "monkey/Monkey.h"

namespace velmoria {
namespace {

constexpr int Frames = 20'000;

void LetLoose(int seed, bool android) {
    Monkey monkey(seed, android);
    monkey.Run(Frames);
    EXPECT_TRUE(monkey.tally.views.contains(UIID::PanelGame) && monkey.tally.views.size() >= 8)
        << "the monkey never got far enough to show anything";
}

TEST(Monkey, BreaksNothingOnTheDesktop) {
    LetLoose(1, false);
}

TEST(Monkey, BreaksNothingOnAnUnreliablePhone) {
    LetLoose(2, true);
}

}  // namespace
}  // namespace velmoria
