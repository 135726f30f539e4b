/*
 * Registers the sub-game's screens, from its list to the end of a round. The routes play through
 * SubGamePlayer, and failure continues from the revive popup.
 */
#include "support/game/SubGamePlayer.h"
#include "tour/Tour.h"

namespace velmoria {
namespace {

constexpr double SettleSeconds = 1.5;

void ShowPlay(GameHarness& game) {
    SubGamePlayer player(game);
    player.Enter();
    for (int move = 0; move < 30; ++move) player.PlayWell();
    game.Release(player.Hold(0, 6));
    game.StepSeconds(0.25);
    // This hold is not released, unlike the one before, so the picture is taken in the middle of
    // it.
    player.Hold(1, 44);
}

void ShowRevive(GameHarness& game) {
    SubGamePlayer player(game);
    player.Enter();
    player.Lose();
    game.StepSeconds(SettleSeconds);
}

void ShowFailure(GameHarness& game) {
    ShowRevive(game);
    game.TapNode("closeBtn");
    game.WaitForView(UIID::PanelSubGameFailure);
    game.StepSeconds(SettleSeconds);
}

void ShowVictory(GameHarness& game) {
    SubGamePlayer player(game);
    // Whenever Win returns false, the player is revived and tries again, until a round is won.
    player.Enter();
    while (!player.Win()) player.Revive();
    game.StepSeconds(0.5);
}

const TourStops Stops{
    {"subgame-entry", [](GameHarness& game) { SubGamePlayer(game).OpenList(); }},
    {"subgame", ShowPlay},
    {"subgame-revive", ShowRevive},
    {"subgame-victory", ShowVictory},
    {"subgame-failure", ShowFailure},
};

}  // namespace
}  // namespace velmoria
