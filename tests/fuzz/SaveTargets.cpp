#include <fmt/ranges.h>

#include "fuzz/Targets.h"
#include "shell/flow/PortUIFlow.h"
#include "support/game/GameHarness.h"

namespace velmoria::fuzz {
namespace {

std::optional<UserRunData> Read(std::string_view text) {
    try {
        return UserRunData::FromJson(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The screens that show the save.
void LookAround(GameHarness& game) {
    PortUIFlow::EnterHome();
    game.WaitForScreen();
    for (const char* tab : {"BeachTab_shop", "BeachTab_collect", "BeachTab_main"}) {
        game.TapNode(tab);
        game.StepSeconds(1);
    }
    game.TapNode("BeachSignButton");
    game.WaitForView(UIID::PanelDailySign);
    game.StepSeconds(1);
}

}  // namespace

void ReadSave(std::string_view text) {
    const std::optional<UserRunData> save = Read(text);
    if (save && UserRunData::FromJson(save->ToJson()) != save) Fail("The save changes when stored");

    // The reading at start, which refuses only a text whose structure is broken.
    std::vector<std::string> unread;
    std::optional<UserRunData> kept;
    try {
        kept = UserRunData::Salvage(text, unread);
    } catch (const JsonError& error) {
        if (save) Fail("A save that reads whole is refused at start: {}", error.what());
        return;
    }
    if (save && kept != save) Fail("A save that reads whole reads otherwise at start");
    if (!kept) return;
    unread.clear();
    if (UserRunData::FromJson(kept->ToJson()) != kept ||
        UserRunData::Salvage(kept->ToJson(), unread) != kept || !unread.empty()) {
        Fail("What is kept of a save at start changes when stored: {}", fmt::join(unread, ", "));
    }
}

void PlayCloudSave(std::string_view text) {
    // Starting the game is slow, and all texts that hold no save take the same way through it.
    if (!Read(text)) return;
    GameHarness game;
    game.frameSeconds = 0.25;
    game.host.isAndroid = true;
    game.host.bridge.account = "player";
    game.host.bridge.archives["player"] = text;
    game.Boot();
    LookAround(game);
    PlayOn(game);
}

void PlayOn(GameHarness& game) {
    User().CompleteSandLevel(101, 1001, 10, true, 5);
    game.StepSeconds(4);
    ReadSave(game.host.bridge.archives["player"]);
    if (!Read(game.StoredSave().Dump())) Fail("The stored save cannot be read");
    if (const auto errors = game.log.Errors(); !errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

}  // namespace velmoria::fuzz
