/*
 * Runs the awake components through the steps of a frame and carries out destruction. Steps walk
 * `awake_`, which holds plain pointers, so a component has to leave that list before it is
 * destroyed. Requests to destroy wait in the doomed lists until `DestroyDoomed`, and the `Remove`
 * methods then finish components, expire handles, clear `awake_` and give up ownership, in that
 * order.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/PerRun.h"

namespace velmoria {

Scene& Scene::Current() {
    return PerRun<Scene>();
}

Node* Scene::Find(std::string_view nodeName) const {
    Node* found = nullptr;
    for (Node& root : Roots()) {
        // The visit goes on after a match, so `!found` is what keeps the first one.
        root.Visit([&](Node& node) {
            if (!found && node.ActiveInHierarchy() && node.name == nodeName) found = &node;
        });
    }
    return found;
}

int Scene::NodeCount() const {
    int count = 0;
    for (Node& root : Roots()) root.Visit([&count](const Node&) { ++count; });
    return count;
}

// The size is read anew on each pass, and an index survives a reallocation of `awake_`. Nothing
// may be erased during the walk: later entries would move down and one would be skipped.
template <class Step>
void Scene::ForEachAwake(Step step) {
    // By index: a step may wake further components, which then take it too.
    for (std::size_t i = 0; i < awake_.size(); ++i) Guarded([&] { step(*awake_[i]); });
}

void Scene::Start() {
    ForEachAwake([](Component& component) {
        // The flag is set before `Start` runs, so a nested call cannot start the component twice.
        // One that is not running keeps its flag and is started by a later call.
        if (component.running_ && !std::exchange(component.started_, true)) component.Start();
    });
}

void Scene::Update() {
    ForEachAwake([](Component& component) {
        if (component.running_ && component.started_) component.Update();
    });
}

void Scene::LateUpdate() {
    // What was made during this frame gets its late step before it is first drawn.
    Start();
    ForEachAwake([](Component& component) {
        if (component.running_ && component.started_) component.LateUpdate();
    });
}

void Scene::NotifyPause(bool paused) {
    ForEachAwake([paused](Component& component) {
        if (component.running_) component.OnApplicationPause(paused);
    });
}

void Scene::NotifyQuit() {
    ForEachAwake([](Component& component) {
        if (component.running_) component.OnApplicationQuit();
    });
}

bool Scene::Send(std::string_view nodeName, std::string_view method, std::string_view text) const {
    const Node* node = Find(nodeName);
    for (std::size_t i = 0; node && i < node->components_.size(); ++i) {
        if (node->components_[i]->OnMessage(method, text)) return true;
    }
    return false;
}

bool Scene::DestroyDoomed() {
    bool any = false;
    // A destroy step may doom further objects.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        any = true;
        // The list is swapped for an empty one first, so requests made meanwhile land in the new
        // list and get another round. A handle reads as null if an earlier removal took its object
        // along, such as a child doomed together with its parent.
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) Remove(*component);
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
            if (node) Remove(*node);
        }
    }
    return any;
}

void Scene::ForgetFinished() {
    // Keeps the order of the rest, which is the order of waking.
    std::erase_if(awake_, [](const Component* component) { return component->finished_; });
}

void Scene::Remove(Node& node) {
    node.SetActive(false);
    // A destroy step may move nodes out of the tree, which then live on, or further ones into it.
    for (bool finishedAny = true; std::exchange(finishedAny, false);) {
        // Collected afresh in each round, until a round finishes nothing. The test below is made
        // just before each `Finish`, since an earlier one in the same round may have finished or
        // moved this component.
        for (Component* component : node.GetAllInChildren<Component>()) {
            if (component->finished_ || !component->node_->IsWithin(node)) continue;
            component->Finish();
            finishedAny = true;
        }
    }
    // Every handle reads as null before the first destructor runs.
    node.Visit([](Node& part) {
        part.Expire();
        for (const auto& component : part.components_) component->Expire();
    });
    ForgetFinished();
    node.Detach();
}

void Scene::Remove(Component& component) {
    component.Finish();
    component.Expire();
    ForgetFinished();
    auto& components = component.node_->components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held in a local so that the destructor runs on return, when the list no longer has the
    // entry. `component` must not be used after that.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

}  // namespace velmoria
