/*
 * Works a template's JSON into one tree without includes, and makes nodes from it. Expand starts
 * from the included template's tree, or an empty object, and Override lays the node's own values,
 * children and overrides over it, calling Expand again for each added child. Instantiate and Clone
 * hand the tree, or a branch of it, to a TemplateBuilder. LoadScene builds under a sleeping root,
 * removes the old nodes and then moves the new ones to the top.
 */
#include "engine/assets/Template.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Scene.h"

namespace velmoria {
namespace {

Json Expand(const Json& node);

/// Objects are merged key by key; any other value replaces the old one.
void Merge(Json& target, const Json& patch) {
    // A null replaces like any other value: {"a": 1, "b": 2} patched with {"b": null} gives {"a":
    // 1, "b": null}. The key stays, and the builder skips a component that is null.
    if (!target.IsObject() || !patch.IsObject()) {
        target = patch;
        return;
    }
    for (const auto& [key, value] : patch.Members()) {
        Json* old = target.Find(key);
        old ? Merge(*old, value) : void(target.Set(key, value));
    }
}

Json& Descendant(Json& root, const std::string& path) {
    Json* node = &root;
    for (const std::string_view name : Split(path, '/')) {
        Json* children = node->Find("children");
        if (!children) Fail("there is no node \"{}\" to override", path);
        Json::Array& items = children->EditItems();
        const auto child = std::ranges::find_if(
            items, [name](const Json& item) { return item["name"].AsString() == name; });
        if (child == items.end()) Fail("there is no node \"{}\" to override", path);
        node = &*child;
    }
    return *node;
}

/// Lays `patch` over `node`: its children are added, and its other values replace the node's.
void Override(Json& node, const Json& patch) {
    if (!patch.IsObject()) Fail("{} is not a node", patch.Dump());
    for (const auto& [key, value] : patch.Members()) {
        // Both are used up while expanding. Left in the tree, they would be keys that nobody
        // reads, which the builder refuses.
        if (key == "include" || key == "overrides") continue;
        Json* old = node.Find(key);
        if (!old) old = &node.Set(key, nullptr);
        if (key != "children") {
            Merge(*old, value);
            continue;
        }
        if (!value.IsArray()) Fail("the children of {} are no array", patch["name"].Dump());
        for (const Json& child : value.Items()) old->Push(Expand(child));
    }
    // This follows the children, so that a path can also lead to one that this patch has just
    // added. Overrides within `inner` take their paths from the node it is laid over.
    for (const auto& [path, inner] : patch["overrides"].Members()) {
        Override(Descendant(node, path), inner);
    }
}

Json Expand(const Json& node) {
    const Json* include = node.Find("include");
    Json expanded =
        include ? Assets::LoadNow<Template>(include->AsString())->Tree() : Json(Json::Object());
    Override(expanded, node);
    return expanded;
}

}  // namespace

Template::Template(const Json& json, std::string address)
    : address_(std::move(address)), tree_(std::make_shared<const Json>(Expand(json))) {}

Node& Template::Instantiate(Node* parent, bool activate) const {
    return TemplateBuilder(address_, TemplateBuilder::References::Inside)
        .Build(tree_, parent, activate);
}

Node& Clone(const Node& original, Node* parent, bool activate) {
    if (!original.source) Fail("{} cannot be cloned: it came from no template", original.Path());
    // A branch may refer to nodes of its template that lie outside it, so the search may leave the
    // copy.
    return TemplateBuilder(original.Path(), TemplateBuilder::References::Anywhere)
        .Build(original.source, parent, activate);
}

Task<Instance> Instantiate(std::string address, Node& parent) {
    // Only a first parameter ties a coroutine to an object, and here that is the address. `parent`
    // may be gone after the wait, so this reference is tested in its place.
    const Ref<Node> place = parent;
    AssetHandle<Template> source = co_await Assets::Load<Template>(std::move(address));
    if (!place) throw TaskCancelled{};
    co_return Instance(std::move(source), place.Get());
}

Task<> LoadScene(std::string name) {
    const AssetHandle<Template> source =
        co_await Assets::Load<Template>("@Scenes/" + name + ".scene");
    // Built asleep first, so that a faulty scene leaves the old one standing.
    Node& crate = source->Instantiate(nullptr, false);

    // Loads are answered between the frame's steps, where destroying is safe.
    Scene& scene = Scene::Current();
    for (Node& root : scene.Roots()) {
        if (!root.survivesSceneLoad && &root != &crate) root.Destroy();
    }
    scene.DestroyDoomed();
    scene.name = std::move(name);
    while (crate.ChildCount() > 0) crate.Child(0).SetParent(nullptr);
    // It has no children left by now, so no new node goes with it.
    crate.Destroy();
}

}  // namespace velmoria
