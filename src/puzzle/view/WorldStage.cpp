/*
 * Gathers what the parts of a level's view share and computes where a bucket rests. The entity and
 * track roots fall back to the game root when no node has their name, so the position methods can
 * use them without a check.
 */
#include "puzzle/view/WorldStage.h"

#include "engine/render/DirectionalLight.h"
#include "engine/scene/Node.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/WorldNodes.h"

namespace velmoria {
namespace {

constexpr Vec3 AboveTrack{0, 0.2f, 0};
constexpr Vec3 DefaultDrainPosition{0, 1.3f, -0.8f};

Node* RootNamed(Node& gameRoot, std::string_view name) {
    return WorldNodes::FirstValid({gameRoot.FindDeep(name), &gameRoot});
}

}  // namespace

WorldStage::WorldStage(const SandGameSession& shown, const WorldAssets& loaded, Node& gameRoot)
    : session(shown),
      assets(loaded),
      root(gameRoot),
      entityRoot(RootNamed(gameRoot, "entityRoot")),
      trackRoot(RootNamed(gameRoot, "trackRoot")) {
    if (const auto* light = gameRoot.GetInChildren<DirectionalLight>()) {
        planarLightDirection = Vec4(light->ToLight(), 0);
    }
}

Vec3 WorldStage::BucketTarget(const SandBucket& bucket) const {
    if (bucket.Track) return OnBelt(bucket.X()) + AboveTrack;
    if (bucket.IsImmediateRemoval) {
        return bucket.HasImmediateWorldPosition ? bucket.ImmediateWorldPosition
                                                : DefaultDrainPosition;
    }
    // A huge bucket is placed half a cell further in both directions. Columns are centred on the
    // root: with four of them the middle is 1.5, so column 0 lies 1.5 spacings to the left, and a
    // huge bucket there 1.
    const Vec2 cell = Vec2(bucket.Column, bucket.Row) + (bucket.IsHuge() ? 0.5f : 0);
    const float middleColumn = (static_cast<float>(session.Columns.size()) - 1) / 2;
    return entityRoot->transform.TransformPoint(
        {session.SpacingX() * (cell.x - middleColumn), 0, -cell.y * SandGameSession::SpacingZ});
}

Vec3 WorldStage::OnBelt(float x) const {
    const Vec3 belt = trackRoot->transform.Position();
    return {x, belt.y, belt.z};
}

}  // namespace velmoria
