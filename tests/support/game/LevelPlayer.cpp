#include "support/game/LevelPlayer.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "puzzle/view/SandWorldView.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

constexpr Vec3 Belly{0, 0.65f, 0};
constexpr float ThinkingSeconds = 0.5f;

}  // namespace

void LevelPlayer::Enter(int level) {
    game_.SeedLevel(level);
    game_.Boot();
    if (!game_.IsOpen(UIID::PanelGame)) PortUIFlow::EnterGame(0);
    WaitForLevel();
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
    return world.WorldToUIScreen(world.GetWorldPosition(bucket) + Belly);
}

SandBucket& LevelPlayer::TapFront(int column) {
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
        if (Time::Since(lastMove) < ThinkingSeconds) return false;
        lastMove = Time::Now();
        if (const SandBucket* bucket = ChooseMove()) Tap(*bucket);
        return false;
    };
    game_.WaitUntil(what, playOn, seconds);
}

/// A front bucket for sand that nobody takes; any front bucket only when the belt has no work.
const SandBucket* LevelPlayer::ChooseMove() const {
    const SandGameSession& session = Session();
    if (session.State != SandGameState::InGame || session.IsPaused()) return nullptr;
    const auto findsSand = [&](const SandBucket* bucket) {
        return session.Target.HasColorInBottomRows(bucket->ColorId, 0);
    };
    const SandBucket* any = nullptr;
    for (const SandBucket* bucket : session.BoardBuckets()) {
        if (bucket->Row != 0 || !bucket->CanInteract()) continue;
        const bool served =
            std::ranges::count(session.Selected, bucket->ColorId, &SandBucket::ColorId) > 0;
        if (findsSand(bucket) && !served) return bucket;
        if (!any || findsSand(bucket)) any = bucket;
    }
    const bool busy = !session.Flying.empty() || std::ranges::any_of(session.Selected, findsSand);
    return busy && !session.AbsorbPaused ? nullptr : any;
}

}  // namespace velmoria
