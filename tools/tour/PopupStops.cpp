/*
 * Registers a route for each popup, shown over the home screen or over a running level. AtHome and
 * InLevel don't show anything themselves: they return a route that boots a seeded game, reaches
 * the background and calls Show. Two popups need a tap after that, so their functions run such a
 * route first and then go on from its popup.
 */
#include "shell/flow/PortUIFlow.h"
#include "tour/Tour.h"

namespace velmoria {
namespace {

// Also sets the collectId of the victory popups, 1000 + 8 = 1008, so the popup and the seeded
// level change together.
constexpr int Level = 8;
constexpr double SettleSeconds = 1.5;

void Show(GameHarness& game, UIID id, PortPopupArgs args, double seconds = SettleSeconds) {
    PortUIFlow::ShowPopup(id, std::move(args));
    game.WaitForView(id);
    game.StepSeconds(seconds);
}

void GoHome(GameHarness& game) {
    game.SeedLevel(Level);
    game.SeedSave([](UserRunData& save) { save.sand.stamina = 2; });
    game.Boot();
}

TourStops::Route AtHome(UIID id, const PortPopupArgs& args = {}) {
    // Captures copies, because the arguments are temporaries of the table below and are gone by
    // the time the tour runs the route.
    return [=](GameHarness& game) {
        GoHome(game);
        Show(game, id, args);
    };
}

TourStops::Route InLevel(UIID id, const PortPopupArgs& args = {}, double seconds = SettleSeconds) {
    return [=](GameHarness& game) {
        GoHome(game);
        PortUIFlow::EnterGame(0);
        game.WaitForScreen();
        game.StepSeconds(2);
        Show(game, id, args, seconds);
    };
}

void ShowMultipliedVictory(GameHarness& game) {
    // InLevel only builds the route; the second pair of brackets runs it.
    InLevel(UIID::PanelVictory, {.gold = 25, .collectId = 1000 + Level})(game);
    game.TapNode("videoBtn");
    game.StepSeconds(SettleSeconds);
}

void ShowClearData(GameHarness& game) {
    AtHome(UIID::PanelSettings, {.isMain = true})(game);
    game.TapLabel("清除数据");
    // The tap opens a second view, so the route waits for that one before it lets the picture
    // settle.
    game.WaitForView(UIID::PanelClearDataConfirm);
    game.StepSeconds(SettleSeconds);
}

const TourStops Stops{
    {"three-in-one", InLevel(UIID::PanelThreeInOneGuide, {}, 2.8)},
    {"use-prop", InLevel(UIID::PanelUseProps, {.type = "magnet"})},
    {"unlock-slot", InLevel(UIID::PanelUnlockSlot)},
    {"revive", InLevel(UIID::PanelRevive, {.progress = 0.725f})},
    {"victory", InLevel(UIID::PanelVictory, {.gold = 25, .collectId = 1000 + Level}, 1.9)},
    {"victory-multiplied", ShowMultipliedVictory},
    {"failure", InLevel(UIID::PanelFailure, {.progress = 0.725f})},
    {"stamina", AtHome(UIID::PanelStaminaDepleted)},
    {"reward", AtHome(UIID::PanelReward, {.rewardStr = "4001_2;3001_1800"})},
    {"settings-level", InLevel(UIID::PanelSettings)},
    {"exit-level", InLevel(UIID::PanelExitLevel, {.progress = 0.379f, .gold = 25})},
    {"settings-home", AtHome(UIID::PanelSettings, {.isMain = true})},
    {"clear-data", ShowClearData},
};

}  // namespace
}  // namespace velmoria
