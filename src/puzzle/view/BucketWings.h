// The wings of a fly bucket. They beat while it waits behind the front row or flies to the belt,
// and fold away once it has no use for them.
#pragma once

#include <optional>

#include "base/Math.h"
#include "base/Ref.h"

namespace velmoria {

class Animation;
class Node;
struct SandBucket;

class BucketWings {
public:
    BucketWings(Node& wings, const SandBucket& bucket);

    void Update(const SandBucket& bucket);
    Node& GetNode() const { return *wings_; }

private:
    void Spread();

    Ref<Node> wings_;
    Ref<Animation> wingAnimation_;
    Vec3 wingScale_;
    Vec3 wingPosition_;
    bool wingsVisible_;
    std::optional<double> wingRetractStart_;
};

}  // namespace velmoria
