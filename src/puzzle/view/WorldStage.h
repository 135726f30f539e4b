// What all parts of a world view share while it is bound: the session, the assets, the roots of the
// level's scene, and where in that scene a bucket belongs.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "puzzle/view/PropAim.h"

namespace velmoria {

class Node;
class SandGameSession;
class WorldAssets;
struct SandBucket;

struct WorldStage {
    WorldStage(const SandGameSession& shown, const WorldAssets& loaded, Node& gameRoot);

    /// Where the bucket comes to rest: on its track, where it drains, or in its column.
    Vec3 BucketTarget(const SandBucket& bucket) const;
    /// The point at `x` along the belt.
    Vec3 OnBelt(float x) const;

    const SandGameSession& session;
    const WorldAssets& assets;
    Ref<Node> root;
    Ref<Node> entityRoot;
    Ref<Node> trackRoot;
    Vec4 planarLightDirection{0, 1, 0, 0};
    PropAim aim = PropAim::None;
};

}  // namespace velmoria
