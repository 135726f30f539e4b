/*
 * Brings the game into a level and plays it by tapping the screen points of its buckets. `Enter`
 * seeds the save, boots and waits until the level is ready; from then on `View` and `Session`
 * reach into the open level screen. `PlayUntil` leaves the choice of moves to `ChooseCarefulTap`
 * and makes them as ordinary taps.
 */
#include "support/game/LevelPlayer.h"

#include <algorithm>

#include "base/Files.h"
#include "engine/scene/Time.h"
#include "levels/players/CarefulPlayer.h"
#include "puzzle/view/SandWorldView.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

constexpr Vec3 Belly{0, 0.65f, 0};
constexpr float ThinkingSeconds = 0.3f;

}  // namespace

void LevelPlayer::Enter(int level) {
    game_.SeedLevel(level);
    game_.Boot();
    // The boot may have led straight into the level already; entering is needed only when it has
    // not.
    if (!game_.IsOpen(UIID::PanelGame)) PortUIFlow::EnterGame(0);
    WaitForLevel();
}

void LevelPlayer::ChangeRow(int level, std::string_view changes) {
    const std::string address = PortConfig::WeChat + "configs/levelQPCfg.json";
    Json table = Json::Parse(ReadFile(game_.host.ProgramFolder() / address));
    const Json values = Json::Parse(changes);
    // Rows are taken by their position in the table, not by their key: level 1 is member 0.
    Json& row = table.EditMembers().at(level - 1).value;
    for (const auto& [key, value] : values.Members()) row.Set(key, value);
    game_.host.WriteAsset(address, table.Dump());
}

void LevelPlayer::Enter(int level, std::string_view changes) {
    ChangeRow(level, changes);
    Enter(level);
}

void LevelPlayer::WaitForLevel() {
    game_.WaitUntil("the level to begin", [this] {
        const auto* view = game_.View<PortGameUI>(UIID::PanelGame);
        return view && view->IsReady();
    });
}

PortGameUI& LevelPlayer::View() const {
    return *Ref(game_.View<PortGameUI>(UIID::PanelGame));
}

Vec2 LevelPlayer::PointOf(const SandBucket& bucket) const {
    const SandWorldView& world = *View().WorldView();
    // The tap aims 0.65 world units above the bucket's own position.
    return world.WorldToUIScreen(world.GetWorldPosition(bucket) + Belly);
}

SandBucket& LevelPlayer::TapFront(int column) {
    // The bucket is picked before the wait, so the tap goes to this one even if another has come
    // to the front meanwhile.
    SandBucket& bucket = *Session().Columns.at(column).at(0);
    game_.WaitUntil("the bucket to rest",
                    [&] { return !bucket.IsMoving() && !Session().IsMerging(); });
    Tap(bucket);
    return bucket;
}

void LevelPlayer::PlayUntil(std::string_view what, const std::function<bool()>& condition,
                            double seconds) {
    double lastMove = Time::Now();
    const auto playOn = [&] {
        if (condition()) return true;
        // Taps are at least 0.3 seconds apart, the first included, but the condition is still
        // checked at every look.
        if (Time::Since(lastMove) < ThinkingSeconds) return false;
        // Reset even when there is no move to make, so the search for one also runs at this slower
        // pace.
        lastMove = Time::Now();
        if (const SandBucket* bucket = ChooseCarefulTap(Session())) Tap(*bucket);
        return false;
    };
    game_.WaitUntil(what, playOn, seconds);
}

}  // namespace velmoria
