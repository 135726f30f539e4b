#include "tour/Tour.h"

namespace velmoria {
namespace {

void ShowHome(GameHarness& game) {
    game.SeedLevel(20);
    game.SeedSave([](UserRunData& save) {
        save.sand.gold = 860;
        save.sand.stamina = 4;
    });
    game.Boot();
    game.StepSeconds(1);
}

void ShowShop(GameHarness& game) {
    ShowHome(game);
    game.TapNode("BeachTab_shop");
    game.WaitUntil("the whole offer", [&game] {
        const Node* content = game.FindNode("shopView/scroll/content");
        return content && content->ChildCount() == 6;
    });
    game.StepSeconds(1);
}

void ShowCollection(GameHarness& game) {
    ShowHome(game);
    game.TapNode("BeachTab_collect");
    game.WaitForLabel("No.19");
    game.StepSeconds(3);
}

const TourStops Stops{{"home", ShowHome}, {"shop", ShowShop}, {"collection", ShowCollection}};

}  // namespace
}  // namespace velmoria
