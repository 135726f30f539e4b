/*
 * Stretches ropes between neighbours of each connection group. SyncConnections regroups the live
 * buckets on every call, drops the ropes of groups that are gone, makes missing ones and lays each
 * between two buckets. It reads the positions of the bucket views, so those should be updated
 * first.
 */
#include "puzzle/view/ConnectionLines.h"

#include <algorithm>

#include "puzzle/model/SandBucket.h"
#include "puzzle/view/BucketViews.h"
#include "puzzle/view/WorldAssets.h"
#include "puzzle/view/WorldNodes.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

constexpr float ModelLength = 2.1f;
constexpr float ShortestLine = 0.001f;
/// Two belt buckets this far apart stand at the two ends of the loop.
constexpr float WrapDistance = 5;

}  // namespace

void ConnectionLines::SyncConnections(std::span<SandBucket* const> live) {
    std::map<int, std::vector<const SandBucket*>> groups;
    for (const SandBucket* bucket : live) {
        if (bucket->IsConnection()) groups[bucket->Type].push_back(bucket);
    }
    std::erase_if(connectionLines_,
                  [&](const auto& entry) { return !groups.contains(entry.first); });

    for (auto& [number, members] : groups) {
        // Sorting by id keeps each rope with its pair whatever the order of the live list. Three
        // members need two ropes; a group here has at least one member, so the subtraction cannot
        // wrap.
        std::ranges::sort(members, {}, &SandBucket::Id);
        std::vector<Line>& lines = connectionLines_[number];
        Extend(lines, members.size() - 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Ropes left over from a larger group are hidden, not destroyed.
            const bool shown = i + 1 < members.size() && buckets_.Find(*members[i]) &&
                               buckets_.Find(*members[i + 1]);
            lines[i].object->SetActive(shown);
            if (shown) Join(lines[i], *members[i], *members[i + 1]);
        }
    }
}

void ConnectionLines::Extend(std::vector<Line>& lines, std::size_t count) const {
    while (lines.size() < count) {
        Instance object = stage_.assets.Make("entities/connectionLine", *stage_.root);
        // Gives up for now; the next call tries again.
        if (!object) return;
        Node* model = WorldNodes::FirstValid(
            {WorldNodes::Field(*object, "lineModel"), object->FindDeep("model"), object.Get()});
        lines.push_back({std::move(object), model});
    }
}

// Both buckets must have views, as the caller has checked.
void ConnectionLines::Join(const Line& line, const SandBucket& first,
                           const SandBucket& second) const {
    WorldNodes::SetLayer(*line.object, LayerFor(stage_.aim == PropAim::Magnet && first.Track));
    const BucketView& from = *buckets_.Find(first);
    const BucketView& to = *buckets_.Find(second);
    const Vec3 span = to.RopePosition() - from.RopePosition();
    if (first.Track && std::abs(span.x) > WrapDistance) {
        // Hides a rope that would cross the screen; the next normal join sets the scale again.
        line.model->transform.SetLocalScale(0);
        return;
    }
    const float distance = glm::length(span);
    // Too short to give a direction without dividing by almost zero.
    if (distance < ShortestLine) return;

    const Vec3 direction = span / distance;
    // With a distance of 3 and radii of 0.45 the gap is 2.1: the rope is centred 1.5 from the
    // first bucket and its model keeps scale 1.
    const float gap = distance - from.RopeRadius() - to.RopeRadius();
    Transform& transform = line.object->transform;
    transform.SetPosition(from.RopePosition() + direction * (from.RopeRadius() + gap / 2));
    transform.SetRotation(Quat(Vec3(1, 0, 0), direction));
    line.model->transform.SetLocalScale({gap / ModelLength, 1, 1});
}

}  // namespace velmoria
