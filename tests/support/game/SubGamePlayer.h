// Plays the sub-game of a running game as a player does: by dragging the shapes it offers.
#pragma once

#include "subgame/view/PortDrizenUI.h"
#include "support/game/GameHarness.h"

namespace velmoria {

class SubGamePlayer {
public:
    explicit SubGamePlayer(GameHarness& game) : game_(game) {}

    /// Launches the game with the player at that level, and opens the list of extra games.
    void OpenList(int level = 8);
    /// The same, and goes on into the sub-game.
    void Enter();
    /// Until a shape can be lifted.
    void WaitForPlay();

    /// These throw when the sub-game is not open.
    PortDrizenUI& View() const;
    DrizenSimulation& Simulation() const { return *View().Simulation; }
    /// The screen point in the middle of a shape's place on the tray.
    Vec2 PointOf(int slot) const;

    /// Lifts a shape and slides it until its left edge is over the column. Returns where the
    /// finger, which stays down, then is.
    Vec2 Hold(int slot, int column);
    /// Drags a shape to where it does most good, and watches the sand for a moment.
    void PlayWell();
    /// These play until the victory popup or the revive popup opens. `Win` says which it was.
    [[nodiscard]] bool Win();
    void Lose();
    /// Takes the video that the revive popup offers.
    void Revive();

private:
    GameHarness& game_;
};

}  // namespace velmoria
