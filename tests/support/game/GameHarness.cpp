/*
 * Prepares a stored save, starts the game on the engine harness and steps it until a condition
 * holds. Seeding starts the engine without the game, writes to the store and stops the engine
 * again, so it belongs before `Launch`. The waits for screens, views and labels go through
 * `WaitUntil`, which ends in `GiveUp` when the time runs out.
 */
#include "support/game/GameHarness.h"

#include <fmt/ranges.h>

#include "app/Game.h"
#include "engine/host/Screen.h"
#include "framework/data/ICacheUtils.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/overlay/PortLoading.h"

namespace velmoria {
namespace {

constexpr const char* SaveKey = "UserData";

}  // namespace

void GameHarness::SeedSave(const std::function<void(UserRunData&)>& change) {
    StartEngine();
    change(User().GetData());
    User().SaveData(false);
    StopEngine();
}

void GameHarness::SeedLevel(int level) {
    SeedSave([level](UserRunData& save) { save.level = level; });
}

void GameHarness::SeedSaveText(const std::string& text) {
    StartEngine();
    ICacheUtils::SetData(SaveKey, text);
    StopEngine();
}

Json GameHarness::StoredSave() {
    const bool running = engine.has_value();
    // An engine that is stopped is started just for this read and stopped again; one that runs is
    // left running.
    if (!running) StartEngine();
    const std::optional<std::string> text = ICacheUtils::GetData(SaveKey);
    if (!running) StopEngine();
    return text ? Json::Parse(*text) : Json();
}

void GameHarness::Launch() {
    StartEngine();
    // The size and insets must be in place before `StartGame`, or the first screens would be laid
    // out for other values.
    Screen::SetSize(screenSize.x, screenSize.y);
    Screen::SetInsets(topInset, bottomInset);
    StartGame();
    Step();
}

void GameHarness::Boot() {
    Launch();
    WaitForScreen();
}

void GameHarness::WaitUntil(std::string_view what, const std::function<bool()>& condition,
                            double seconds) {
    if (!StepUntil(condition, seconds)) GiveUp(fmt::format("Waited in vain for {}", what));
}

void GameHarness::WaitForScreen() {
    // No transition runs before the first screen either, so without the check of `Generation` this
    // wait could end too early.
    WaitUntil("a screen to be revealed",
              [] { return PortUIFlow::Generation() > 0 && !PortLoading::IsTransitioning(); });
}

BaseUI& GameHarness::WaitForView(UIID id, double seconds) {
    WaitUntil(NameOf(id), [&] { return IsOpen(id); }, seconds);
    // `IsOpen` has just held, and no frame has run since, so the view is not null here.
    return *View(id);
}

void GameHarness::WaitForClose(UIID id) {
    WaitUntil(fmt::format("{} to close", NameOf(id)),
              [&] { return !IsOpen(id) && !UIMgr::Instance()->HasView(id); });
}

void GameHarness::WaitForLabel(std::string_view text, double seconds) {
    WaitUntil(fmt::format("the label \"{}\"", text), [&] { return HasLabel(text); }, seconds);
}

void GameHarness::GiveUp(std::string_view what) const {
    Fail("{}.\nLabels shown: {}\nErrors logged: {}", what, fmt::join(Labels(), " | "),
         fmt::join(log.Errors(), "\n"));
}

}  // namespace velmoria
