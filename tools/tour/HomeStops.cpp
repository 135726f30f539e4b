/*
 * Registers the routes to the home screen and two of its pages; each starts with ShowHome, which
 * seeds the save before Boot so that the game starts with those values.
 */
#include "support/game/HomePlayer.h"
#include "tour/Tour.h"

namespace velmoria {
namespace {

void ShowHome(GameHarness& game) {
    game.SeedSave([](UserRunData& save) {
        save.level = 20;
        save.sand.gold = 860;
        save.sand.stamina = 4;
    });
    game.Boot();
    game.StepSeconds(1);
}

void ShowShop(GameHarness& game) {
    ShowHome(game);
    HomePlayer(game).OpenPage("shop");
}

void ShowCollection(GameHarness& game) {
    ShowHome(game);
    HomePlayer(game).OpenPage("collect");
    game.StepSeconds(2);
}

const TourStops Stops{{"home", ShowHome}, {"shop", ShowShop}, {"collection", ShowCollection}};

}  // namespace
}  // namespace velmoria
