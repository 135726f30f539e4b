/*
 * Registers routes that enter a level and stop at a telling moment. Those that depend on props
 * seed the save before LevelPlayer enters the level. Most then step the game for a fixed time,
 * while the busy belt waits for a condition.
 */
#include "support/game/LevelPlayer.h"
#include "tour/Tour.h"

namespace velmoria {
namespace {

/// The player knows the props, and has some of each but the magnet.
void SeedProps(GameHarness& game) {
    game.SeedSave([](UserRunData& save) {
        for (const char* prop : {"remove", "refresh", "magnet"}) save.sand.guideRecord.Set(prop, 1);
        save.sand.props.Set("remove", 3);
        save.sand.props.Set("refresh", 12);
        save.sand.props.Set("magnet", 0);
    });
}

void ShowTutorial(GameHarness& game) {
    LevelPlayer(game).Enter(1);
    game.StepSeconds(2.75);
}

void ShowBusy(GameHarness& game) {
    SeedProps(game);
    LevelPlayer player(game);
    player.Enter(8);
    const SandGameSession& session = player.Session();
    // All three conditions must hold at the same moment: progress above 12 percent, at least three
    // buckets selected and more than 30 entries in flight.
    player.PlayUntil("a busy belt", [&] {
        return session.Progress() > 0.12f && session.Selected.size() >= 3 &&
               session.Flying.size() > 30;
    });
}

void ShowAiming(GameHarness& game) {
    SeedProps(game);
    LevelPlayer player(game);
    player.Enter(12);
    player.TapFront(0);
    player.TapFront(1);
    game.StepSeconds(2);
    // Counts on SeedProps, which leaves three of this prop in stock and marks its guide as seen.
    game.TapNode("remove");
    game.StepSeconds(0.5);
}

void ShowHard(GameHarness& game) {
    LevelPlayer(game).Enter(10);
    game.StepSeconds(0.9);
}

void ShowNewElement(GameHarness& game) {
    LevelPlayer(game).Enter(21);
    game.StepSeconds(1);
}

const TourStops Stops{
    {"level-tutorial", ShowTutorial}, {"level-busy", ShowBusy},        {"level-aiming", ShowAiming},
    {"level-hard", ShowHard},         {"new-element", ShowNewElement},
};

}  // namespace
}  // namespace velmoria
