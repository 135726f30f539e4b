// The keys: on the buckets that carry them, on their way to the key inventory, and into their
// locks.
#pragma once

#include <map>
#include <span>

#include "engine/assets/Template.h"
#include "puzzle/model/SandKeyMotion.h"

namespace velmoria {

class BucketViews;
struct WorldStage;

class KeyViews {
public:
    KeyViews(const WorldStage& stage, const BucketViews& buckets)
        : stage_(stage), buckets_(buckets) {}

    /// `inventory` is the world point under the key counter.
    void SyncKeys(std::span<SandBucket* const> live, Vec3 inventory);

private:
    struct KeyView {
        Instance object;
        Ref<Node> animationRoot;
        SandKeyStage stage = SandKeyStage::ToInventory;
        Vec3 start{0};  ///< of the current stage
    };

    void Attach(const SandBucket& bucket);
    KeyView Release(const SandBucket& source);
    void Move(KeyView& key, const SandKeyMotion& motion, Vec3 inventory) const;
    static void FlyToInventory(const KeyView& key, float seconds, Vec3 inventory);
    static void FlyIntoLock(const KeyView& key, float seconds, const Transform& keyhole);

    const WorldStage& stage_;
    const BucketViews& buckets_;
    // Both by the bucket that carries or carried the key.
    std::map<const SandBucket*, Instance> attachedKeys_;
    std::map<const SandBucket*, KeyView> keyViews_;
};

}  // namespace velmoria
