// The score: grains are worth more the longer a combo lasts, and less after each one that ends.
#include <algorithm>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

constexpr float ComboLeaveSeconds = 1;

int RoundHalfUp(double value) {
    return FloorToInt(value + 0.5);
}

}  // namespace

void SandGameSession::OnRemoved(int count) {
    comboTimer = 0;
    comboLeaveTimer.reset();
    // At least 1, so that a zero interval cannot divide by zero.
    const double interval = std::max(1, Config.ScoreIncrementInterval);
    for (int grain = 0; grain < count; ++grain) {
        // The first step comes at half an interval: with 10, the 5th grain gives step 1 and the
        // 15th step 2.
        const int steps = RoundHalfUp(++ComboCount / interval);
        CurrentScore = SaturatingAdd(baseScore, SaturatingMultiply(Config.ScoreIncrement, steps));
        Score = SaturatingAdd(Score, CurrentScore);
    }
}

void SandGameSession::TickCombo(float dt) {
    if (ComboCount == 0) {
        comboTimer = 0;
    } else if (comboLeaveTimer) {
        *comboLeaveTimer += dt;
        if (*comboLeaveTimer >= ComboLeaveSeconds) EndCombo();
    } else {
        comboTimer += dt;
        if (comboTimer < Config.ComboTimeout) return;
        // The combo is not over yet; a grain removed before ComboLeaveSeconds have passed resets
        // this timer and keeps the count.
        comboLeaveTimer = 0;
        comboTimer = 0;
    }
}

void SandGameSession::EndCombo() {
    const float kept = (1 - Config.ComboPenalty) * static_cast<float>(CurrentScore);
    // What is kept becomes the next combo's base: 50 with a penalty of 0.2 leaves 40.
    CurrentScore = baseScore = std::max(1, RoundHalfUp(kept));
    ComboCount = 0;
    comboTimer = 0;
    comboLeaveTimer.reset();
}

}  // namespace velmoria
