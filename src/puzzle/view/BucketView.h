// The object of one bucket. Every frame it compares the bucket with what it last saw: materials and
// poses change only then, while place, size and roll are curves of time.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "puzzle/view/BucketCurves.h"
#include "puzzle/view/BucketIce.h"
#include "puzzle/view/BucketLid.h"
#include "puzzle/view/BucketLock.h"
#include "puzzle/view/BucketMotion.h"
#include "puzzle/view/BucketWings.h"
#include "puzzle/view/NumberLabel.h"

namespace velmoria {

class BoxCollider;
class PeloraAtlasRenderer;
class WorldEffects;
struct WorldStage;

class BucketView {
public:
    /// What a bucket cannot tell from its own state.
    struct Situation {
        bool prompted = false;
        /// While it gathers for a merge: where the middle one of the three stands.
        std::optional<Vec3> mergePoint;
    };

    static std::string_view PrefabName(const SandBucket& bucket);

    BucketView(SandBucket& bucket, Instance object, const WorldStage& stage, WorldEffects& effects);

    void UpdateBucket(const Situation& situation);
    void RefuseTap();
    void StartRefreshPulse();
    /// Gives up the object, without its number and out of reach of taps.
    Instance Retire() &&;

    Node& GetObject() const { return *object_; }
    /// Where the line to the next bucket of its group begins, and how far from there it shows.
    Vec3 RopePosition() const;
    float RopeRadius() const;
    float LockSeconds() const { return lock_.OpeningSeconds(); }

private:
    /// All that the choice of materials depends on, besides the bucket's place.
    struct Look {
        int color = -1;
        bool frozen = false;
        bool unlocked = false;
        bool revealed = false;

        bool operator==(const Look&) const = default;
    };

    void MarkColliders();
    void Place(const Situation& situation);
    void ScaleModel();
    void UpdateTargeting();
    bool CanBeHit() const;
    void UpdateBody();

    // BucketViewColor.cpp
    Look CurrentLook() const;
    void UpdateLook(bool moved);
    void ApplyColor();
    std::string_view BodyMaterial(std::string_view colorName) const;

    SandBucket& bucket_;
    const WorldStage& stage_;
    WorldEffects& effects_;

    Instance object_;
    Ref<Node> model_;
    Ref<Node> ropeModel_;
    Ref<Node> connectionPoint_;
    Ref<PeloraAtlasRenderer> bodyAtlas_;
    std::vector<Ref<BoxCollider>> colliders_;
    Vec3 originalScale_;
    Vec3 labelPosition_{0};

    NumberLabel label_;
    BucketMotion motion_;
    BucketIce ice_;
    BucketLock lock_;
    std::optional<BucketLid> lid_;
    std::optional<BucketWings> wings_;

    Look look_;
    double spawnTime_;
    double shakeStarted_ = BucketCurves::LongAgo;
    double refreshStartTime_ = BucketCurves::LongAgo;
};

}  // namespace velmoria
