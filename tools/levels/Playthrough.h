// One game on the real rules, at a human's tapping speed and without props, videos or extra slots.
#pragma once

#include "levels/LevelContent.h"
#include "puzzle/model/SandGameSession.h"

namespace velmoria {

enum class Player { Careful, Random };

struct Outcome {
    bool Won() const { return state == SandGameState::Victory; }
    bool Ended() const { return state != SandGameState::InGame; }

    SandGameState state;
    float seconds;
};

/// The trial's number chooses the seed and the tapping speed. Any nine numbers in a row also cover
/// 30, 60 and uneven frames a second, each with the built-in geometry, a tall screen's and a short
/// one's.
Outcome Play(const PlayableLevel& level, Player player, int trial);

}  // namespace velmoria
