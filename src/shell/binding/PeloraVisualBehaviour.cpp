/*
 * Reads the component records of the bindings at and below its node and applies those whose class
 * name it knows. `Start` gathers the bindings once and passes the whole list along, because a
 * frame record refers to other nodes by id. `PeloraVisualApplied` on the target node stops a
 * second behaviour higher up from applying the same class again.
 */
#include "shell/binding/PeloraVisualBehaviour.h"

#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonHolder.h"
#include "engine/host/Host.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/PeloraNodeBinding.h"
#include "puzzle/data/SandJson.h"
#include "shell/binding/PeloraFrameAnimation.h"
#include "shell/binding/PeloraVisualApplied.h"

namespace velmoria {
namespace {

// Drawn anew for each record, between -0.2 and 0.2 by default, so that copies of one animation
// drift apart.
float RandomSpeedOffset(const Json& record) {
    return SharedRandom().Range(SandJson::Float(record["randomStart"], -0.2f),
                                SandJson::Float(record["randomEnd"], 0.2f));
}

Tween FloatUpAndDown(Node& node, const Json& record) {
    const float seconds = SandJson::Float(record["timer"], 1);
    // The resting height is read once, here, and every loop returns to it; a node moved later is
    // pulled back to the old height.
    const float rest = node.transform.LocalPosition().y;
    const float peak = rest + SandJson::Float(record["distance"], 25);
    return Tweens::Sequence()
        .Append(Tweens::LocalMoveY(node, peak, seconds).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(node, rest, seconds).SetEase(Ease::Linear))
        .SetDelay(SandJson::Float(record["delayTime"], 0))
        .SetLoops(Tween::Forever)
        .SetTarget(node);
}

// All skeletons on the node get the same offset. It is added to their speed, so applying it twice
// would add up.
void OffsetSkeletonSpeeds(const Node& node, float offset) {
    for (const auto& component : node.Components()) {
        if (auto* skeleton = dynamic_cast<SkeletonHolder*>(component.get())) {
            skeleton->Player().timeScale += offset;
        }
    }
}

void AddFrames(const Json& record, const PeloraNodeBinding& owner,
               std::span<PeloraNodeBinding* const> bindings) {
    auto& animation = owner.GetNode().GetOrAdd<PeloraFrameAnimation>();
    for (const Json& reference : record["nodes"].Items()) {
        // Ids count only within one source file, so `Carries` is asked for both. A reference that
        // matches no binding is left out, and the others keep the record's order.
        const int id = reference["__id__"].IsInteger() ? reference["__id__"].AsInt(-1) : -1;
        const auto frame = std::ranges::find_if(
            bindings, [&](const auto* binding) { return binding->Carries(owner.sourceFile, id); });
        if (frame != bindings.end()) animation.Frames.emplace_back((*frame)->GetNode());
    }
}

}  // namespace

void PeloraVisualBehaviour::Start() {
    const auto bindings = GetNode().GetAllInChildren<PeloraNodeBinding>();
    for (PeloraNodeBinding* binding : bindings) {
        for (const Json& record : binding->Records()) Apply(record, *binding, bindings);
    }
}

// The floating tweens loop forever and would not end by themselves.
void PeloraVisualBehaviour::OnDestroy() {
    for (const Tween& tween : tweens) tween.Kill();
}

void PeloraVisualBehaviour::Apply(const Json& record, PeloraNodeBinding& binding,
                                  std::span<PeloraNodeBinding* const> bindings) {
    Node& node = binding.GetNode();
    const std::string& className = record["className"].AsString();
    // `insert` reports false for a class already noted, so of several records of one class on a
    // node only the first takes effect.
    if (!node.GetOrAdd<PeloraVisualApplied>().Classes.insert(className).second) return;

    if (className == "FloatAnim") {
        tweens.push_back(FloatUpAndDown(node, record));
    } else if (className == "BAnimTimeScaleRandom") {
        if (auto* clips = node.Get<Animation>()) clips->AddSpeed(RandomSpeedOffset(record));
    } else if (className == "BSpineTimeScaleRandom") {
        OffsetSkeletonSpeeds(node, RandomSpeedOffset(record));
    } else if (className == "BNodeAnimation") {
        AddFrames(record, binding, bindings);
    }
}

}  // namespace velmoria
