// Plays the level screen of a running game as a player does: by taps on the buckets it shows.
#pragma once

#include <functional>
#include <string_view>

#include "puzzle/model/SandGameSession.h"
#include "screens/level/PortGameUI.h"
#include "support/game/GameHarness.h"

namespace velmoria {

class LevelPlayer {
public:
    explicit LevelPlayer(GameHarness& game) : game_(game) {}

    /// Launches the game with the player at that level, and goes straight into it.
    void Enter(int level);
    /// The same, after `ChangeRow`.
    void Enter(int level, std::string_view changes);
    /// Before the launch: the members of the JSON object `changes` replace those of the row.
    void ChangeRow(int level, std::string_view changes);
    void WaitForLevel();

    /// These throw when no level is open.
    PortGameUI& View() const;
    SandGameSession& Session() const { return *View().Session(); }

    /// The screen point of the bucket's belly.
    Vec2 PointOf(const SandBucket& bucket) const;
    void Tap(const SandBucket& bucket) { game_.Tap(PointOf(bucket)); }
    /// Taps the column's front bucket once it has come to rest.
    SandBucket& TapFront(int column);

    /// Makes a sensible move now and then until the condition holds. Throws if it does not in time.
    void PlayUntil(std::string_view what, const std::function<bool()>& condition,
                   double seconds = 300);

private:
    GameHarness& game_;
};

}  // namespace velmoria
