// What the monkey holds the game to.
#include <algorithm>

#include <fmt/ranges.h>

#include "engine/assets/Assets.h"
#include "engine/async/Routine.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "monkey/Monkey.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/SandWorldView.h"
#include "screens/level/PortGameUI.h"
#include "shell/overlay/PortLoading.h"

namespace velmoria {
namespace {

// CheckFrame tries the ids from 0 up to this count, so an id after PanelClearDataConfirm would go
// unseen.
constexpr int ViewCount = static_cast<int>(UIID::PanelClearDataConfirm) + 1;
/// In seconds: longer than a popup takes to come, or a video to be answered.
constexpr double LongestStandstill = 30;
/// Caches fill up with a few records; a leak sets one after another.
constexpr int MostRecords = 15;

bool IsPopup(UIID id) {
    return id != UIID::PanelHome && id != UIID::PanelGame && id != UIID::PanelToast &&
           id != UIID::PanelGuide;
}

}  // namespace

// Runs after each frame that Wait plays. The views it gathers in the tally are the ones that
// IsAnyPopupOpen and Complain go through, so they must be gathered before the later checks.
void Monkey::CheckFrame() {
    CheckLog();
    for (int id = 0; id < ViewCount; ++id) {
        if (IsOpen(UIID{id})) tally.views.insert(UIID{id});
    }
    const bool victory = IsOpen(UIID::PanelVictory);
    // Only the change from closed to open counts: a victory panel that stays up for 50 frames is
    // one victory.
    if (!std::exchange(victoryShown_, victory) && victory) ++tally.victories;

    if (User().Gold() < 0 || User().Sand().stamina < 0) Complain("The player is in debt");
    if (IsOpen(UIID::PanelHome) && IsOpen(UIID::PanelGame) && !PortLoading::IsTransitioning()) {
        Complain("Home and a level are open at once");
    }
    CheckThatTheLevelRuns();
}

void Monkey::CheckQuit() {
    CheckLog();
    if (Gpu::LiveObjects() > 0) Complain("GPU objects outlive the game");
}

void Monkey::CheckLog() {
    log.TakeErrors(UnreliablePhone::ThrownError);
    const std::vector<std::string> errors = log.Errors();
    if (errors.empty()) return;
    log.TakeErrors("");
    Complain(fmt::format("Logged: {}", fmt::join(errors, "\n")));
}

// A popup that forgets to answer leaves a level that looks alive, but in which nothing moves.
void Monkey::CheckThatTheLevelRuns() {
    const SandGameSession* session = Level() ? Level()->Session() : nullptr;
    const bool standsStill = session && !IsAnyPopupOpen() && !IsOpen(UIID::PanelGuide) &&
                             Level()->WorldView()->PropSelectionMode == PropAim::None &&
                             (session->IsPaused() || session->State != SandGameState::InGame);
    // Each frame that is not a standstill moves the mark on. If the level stops at 100 s with
    // nothing open to explain it, the complaint comes once the clock passes 130 s.
    if (!standsStill) levelLastRan_ = Time::Now();
    if (Time::Since(levelLastRan_) > LongestStandstill) Complain("The level stands still");
}

// Counts are compared only at home, where the game should hold about the same things each time.
// Restart clears the records, so every launch starts afresh.
void Monkey::TakeCensus() {
    const std::pair<const char*, std::size_t> counts[] = {
        {"nodes", Scene::Current().NodeCount()},     {"tweens", Tweens::LiveCount()},
        {"coroutines", Routines::Current().Count()}, {"assets", Assets::Held().size()},
        {"GPU objects", Gpu::LiveObjects()},
    };
    for (const auto& [what, count] : counts) {
        Record& record = records_[what];
        // An equal count breaks no record. Counts of 500, 520, 510 and 530 break it three times,
        // the first one included, and the sixteenth break is a complaint.
        if (count <= record.highest) continue;
        record.highest = count;
        if (++record.timesBroken > MostRecords) {
            Complain(fmt::format("There are ever more {} at home, now {}", what, count));
        }
    }
}

PortGameUI* Monkey::Level() const {
    auto* level = View<PortGameUI>(UIID::PanelGame);
    return level && level->IsReady() ? level : nullptr;
}

bool Monkey::IsAnyPopupOpen() const {
    return std::ranges::any_of(tally.views, [this](UIID id) { return IsPopup(id) && IsOpen(id); });
}

bool Monkey::IsAtHome() const {
    if (!IsOpen(UIID::PanelHome) || PortLoading::IsTransitioning() || IsAnyPopupOpen())
        return false;
    const Node* start = FindNode("BeachStartButton");
    // An open home panel is not enough: the start button must also be within reach of a finger.
    return start && IsReachable(*start);
}

void Monkey::Complain(std::string_view fault) const {
    std::vector<std::string_view> open;
    for (const UIID id : tally.views) {
        // CheckQuit can complain after the engine is gone, so the engine is tested before any view
        // is asked for.
        if (engine && IsOpen(id)) open.push_back(NameOf(id));
    }
    Fail("Frame {}: {}\nOpen: {}\nLast deeds:\n  {}", tally.frames, fault, fmt::join(open, ", "),
         fmt::join(lastDeeds_, "\n  "));
}

}  // namespace velmoria
