/*
 * Turns a component's flags and its node's activity into callbacks: Refresh compares what should
 * hold with what does and calls a handler only on a difference.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace velmoria {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() {
    Scene::Current().doomedComponents_.emplace_back(this);
}

void Component::Refresh() {
    if (!awake_ && !finished_ && node_->ActiveInHierarchy()) {
        // Set before Awake runs, so that a Refresh from inside it cannot wake the component twice.
        awake_ = true;
        Scene::Current().awake_.push_back(this);
        Guarded([this] { Awake(); });
    }
    const bool shouldRun = enabled_ && !finished_ && node_->ActiveInHierarchy();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (finished_) return;
    finished_ = true;
    // With `finished_` set, this disables a running component, so OnDisable precedes OnDestroy.
    Refresh();
    if (awake_) Guarded([this] { OnDestroy(); });
}

}  // namespace velmoria
