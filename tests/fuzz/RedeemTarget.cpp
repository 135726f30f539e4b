/*
 * Sends the input as the answer to a redeemed code and checks that it takes no props away and logs
 * no error. One booted game serves all inputs, so each round makes sure that the listening view is
 * open and sets the three counts anew.
 */
#include <limits>

#include "base/Log.h"
#include "framework/core/Settings.h"
#include "fuzz/Targets.h"
#include "support/game/SocialScreens.h"

namespace velmoria::fuzz {
namespace {

/// One count far from its ends, one at each end.
constexpr int Erasers = 3;
// One more still fits and two would overflow; a count that wrapped round would be negative and
// fail the check below.
constexpr int Wands = std::numeric_limits<int>::max() - 1;
constexpr int Lights = 0;

/// The older settings view, opened from home, is what listens for the answer.
void OpenSettings(GameHarness& game) {
    // A view that is open and not closing is used again. One that is still closing has to be gone
    // before a new one is opened.
    if (const BaseUI* view = game.View(UIID::PanelSettings); view && !view->isClose) return;
    if (game.IsOpen(UIID::PanelSettings)) game.WaitForClose(UIID::PanelSettings);
    OpenAndSettle(game, UIID::PanelSettings, UIID::PanelHome);
}

void Redeem(GameHarness& game, std::string_view answer) {
    OpenSettings(game);
    UserRunData& save = User().GetRawData();
    // Set after the view is open and before the message is posted, so any loss comes from the
    // answer and not from an earlier input.
    save.ereaser = Erasers;
    save.magic = Wands;
    save.light = Lights;
    game.host.bridge.Post({Settings::Current().receiverName, "OnExchange", std::string(answer)});
    game.Step(2);
    if (save.ereaser < Erasers || save.magic < Wands || save.light < Lights) {
        Fail("The answer took props away: {} erasers, {} wands, {} lights", save.ereaser,
             save.magic, save.light);
    }
    if (const auto errors = game.log.Errors(); !errors.empty()) Fail("{}", errors.front());
}

}  // namespace

Feed StartRedeeming() {
    const auto game = std::make_shared<GameHarness>();
    BootOnAndroid(*game);
    UseOlderPanels(*game);
    // The function holds a share of the game and so keeps it alive between inputs.
    return [game](std::string_view answer) { Redeem(*game, answer); };
}

}  // namespace velmoria::fuzz
