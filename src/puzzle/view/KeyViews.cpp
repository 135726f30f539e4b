/*
 * Shows a key first as a child of its bucket's object and then as a free object in the scene,
 * posed anew in each sync from the time its motion has run. SyncKeys drives it: Attach hangs up
 * new keys, Release frees a key once a motion names its bucket, and Move poses it for the motion's
 * stage. The bucket's address is the shared key of both maps, and the object passes from the first
 * map to the second.
 */
#include "puzzle/view/KeyViews.h"

#include <algorithm>

#include <glm/ext/quaternion_common.hpp>

#include "engine/animation/Animation.h"
#include "engine/tween/Ease.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/BucketViews.h"
#include "puzzle/view/WorldAssets.h"
#include "puzzle/view/WorldNodes.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

constexpr std::string_view KeyPrefab = "entities/key";
constexpr Vec3 AboveBucket{0, 1.98f, 0};

/// Rising to be shown, resting there, leaving, and flying to a lock each take this long.
constexpr float LegSeconds = 0.5f;
constexpr Vec3 ShowPosition{0, 5, -5};
constexpr Vec3 ShowAngles{60, 0, 0};
constexpr float ShowScale = 3;

constexpr float LockScale = 1.5f;
constexpr Vec3 InsertAngles{0, -90, 0};

}  // namespace

void KeyViews::SyncKeys(std::span<SandBucket* const> live, Vec3 inventory) {
    for (const SandBucket* bucket : live) {
        if (bucket->HasKey && !attachedKeys_.contains(bucket)) Attach(*bucket);
    }

    const std::vector<SandKeyMotion>& motions = stage_.session.KeyMotions;
    std::erase_if(keyViews_, [&motions](const auto& entry) {
        return std::ranges::find(motions, entry.first, &SandKeyMotion::Source) == motions.end();
    });
    for (const SandKeyMotion& motion : motions) {
        KeyView& key = keyViews_[motion.Source];
        // The lookup above makes an empty view for a new motion. If Release gets no object the
        // view stays empty, and the next sync tries again.
        if (!key.object) key = Release(*motion.Source);
        if (key.object) Move(key, motion, inventory);
    }

    // This sweep has to follow the loop above. A bucket in motion may no longer have HasKey set,
    // and sweeping first would drop the very object that Release takes over.
    std::erase_if(attachedKeys_, [live](const auto& entry) {
        return !entry.first->HasKey || std::ranges::find(live, entry.first) == live.end();
    });
}

// Without a bucket view or a key object nothing is stored, so a later sync tries again while the
// bucket still has its key.
void KeyViews::Attach(const SandBucket& bucket) {
    const BucketView* view = buckets_.Find(bucket);
    if (!view) return;
    Instance key =
        stage_.assets.Make(KeyPrefab, WorldNodes::FieldOrSelf(view->GetObject(), "keyPoint"));
    if (!key) return;
    key->transform.SetLocalPosition(Vec3(0));
    key->transform.SetLocalEuler(Vec3(0));
    key->transform.SetLocalScale(1);
    if (auto* animation = key->GetInChildren<Animation>()) animation->Play("idle");
    attachedKeys_.emplace(&bucket, std::move(key));
}

KeyViews::KeyView KeyViews::Release(const SandBucket& source) {
    KeyView key;
    if (auto attached = attachedKeys_.extract(&source)) key.object = std::move(attached.mapped());
    if (key.object) {
        // Keeping the world pose lets the flight set out from where the key hung, with no jump.
        key.object->SetParent(stage_.root.Get(), /*keepWorldPose=*/true);
        // A bucket that a prop was aimed at leaves its key on the highlight layer.
        WorldNodes::SetLayer(*key.object, LayerFor(false));
    } else {
        key.object = stage_.assets.Make(KeyPrefab, *stage_.root);
        if (!key.object) return key;
        const BucketView* view = buckets_.Find(source);
        key.object->transform.SetPosition(
            view ? WorldNodes::FieldOrSelf(view->GetObject(), "keyPoint").transform.Position()
                 : stage_.BucketTarget(source) + AboveBucket);
    }
    key.animationRoot = WorldNodes::FieldOrSelf(*key.object, "anim");
    key.start = key.object->transform.Position();
    return key;
}

void KeyViews::Move(KeyView& key, const SandKeyMotion& motion, Vec3 inventory) const {
    Transform& transform = key.object->transform;
    // Each stage flies from where the one before left the key. Release has already set the start
    // for ToInventory, the stage that a new view begins with.
    if (key.stage != motion.Stage) key.start = transform.Position();
    key.stage = motion.Stage;

    const float seconds = motion.Duration - motion.Remaining;
    switch (motion.Stage) {
        case SandKeyStage::ToInventory: FlyToInventory(key, seconds, inventory); break;
        case SandKeyStage::Held:
            transform.SetPosition(inventory);
            transform.SetLocalScale(0);
            break;
        case SandKeyStage::ToLock:
            if (const BucketView* lock = buckets_.Find(*motion.TargetLock)) {
                const Node& keyhole = WorldNodes::FieldOrSelf(lock->GetObject(), "lockPoint");
                FlyIntoLock(key, seconds, keyhole.transform);
            }
            break;
    }
}

// With legs of 0.5 s the key rises until 0.5, rests until 1 and leaves until 1.5. At 0.25 s, rise
// is 0.75 and the scale 2.5; at 1.25 s, leave is 0.25 and the scale 3 * 0.75 = 2.25. The scale
// ends at 0, which is also what Held sets.
void KeyViews::FlyToInventory(const KeyView& key, float seconds, Vec3 inventory) {
    const float rise = Eased(Ease::OutQuad, InverseLerp(0, LegSeconds, seconds));
    const float leave = Eased(Ease::InQuad, InverseLerp(2 * LegSeconds, 3 * LegSeconds, seconds));
    Transform& transform = key.object->transform;
    transform.SetPosition(Lerp(Lerp(key.start, ShowPosition, rise), inventory, leave));
    transform.SetRotation(Euler(ShowAngles * rise));
    transform.SetLocalScale(Lerp(1, ShowScale, rise) * (1 - leave));
}

// The rotation starts from ShowAngles because ToInventory ended there and Held leaves it alone.
// The keyhole is read anew on each call, so a lock that moves is still met.
void KeyViews::FlyIntoLock(const KeyView& key, float seconds, const Transform& keyhole) {
    const float approach = Eased(Ease::InOutQuad, InverseLerp(0, LegSeconds, seconds));
    const float turn = Eased(Ease::InOutSine, InverseLerp(SandKeyMotion::SecondsBeforeTurn,
                                                          SandKeyMotion::ToLockSeconds, seconds));
    Transform& transform = key.object->transform;
    transform.SetPosition(Lerp(key.start, keyhole.Position(), approach));
    transform.SetRotation(glm::slerp(Euler(ShowAngles), keyhole.Rotation(), approach));
    transform.SetLocalScale(LockScale);
    // The twist goes on the inner node, apart from the flight's rotation. It reaches -90 degrees
    // as the approach ends, is at -45 when turn is 0.5, and returns to 0 as the key turns.
    key.animationRoot->transform.SetLocalEuler(InsertAngles * approach * (1 - turn));
}

}  // namespace velmoria
