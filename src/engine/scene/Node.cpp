/*
 * Keeps the tree of nodes, in which each node is owned by its parent's list or, at the top, by the
 * scene's roots. Moves and reorderings go through Detach, which takes the owning pointer out of
 * one list so that it can be put into another. Changes of activity first spread down the tree as
 * flags and only then reach the components through Refresh. Destroy just queues the node with the
 * scene.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Scene.h"

namespace velmoria {

Node& Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node);
    node->name = std::move(name);
    if (parent) {
        node->parent_ = parent;
        node->layer = parent->layer;
        node->activeInHierarchy_ = parent->activeInHierarchy_;
        node->rect.Apply();
    }
    Nodes& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

void Node::Destroy() {
    if (doomed_) return;
    doomed_ = true;
    Scene::Current().doomedNodes_.emplace_back(this);
}

bool Node::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActivity();
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Checked before anything moves, since a loop of parents would leave Path and IsDoomed
    // climbing without end.
    if (parent && parent->IsWithin(*this)) Fail("{} cannot become its own descendant", Path());
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();

    // Has to come before `parent_` changes, because Siblings finds the list to take the node from
    // through `parent_`.
    std::unique_ptr<Node> self = Detach();
    parent_ = parent;
    Siblings().push_back(std::move(self));
    // Needed even when the local position stays the same: Apply invalidates only when that
    // changes, yet the new parent alters the world matrix.
    transform.Invalidate();
    rect.Apply();

    if (keepWorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vec3 inherited = parent ? parent->transform.Scale() : Vec3(1);
        // A parent scaled to zero on some axis cannot be divided out, so the local scale is then
        // left alone. Otherwise a world scale of 2 under a parent's 4 becomes a local 0.5.
        if (inherited.x * inherited.y * inherited.z != 0)
            transform.SetLocalScale(scale / inherited);
    }
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const Nodes& siblings = Siblings();
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(self - siblings.begin());
}

// The index counts the siblings without this node: in a, b, c, moving a to 2 gives b, c, a.
// Out-of-range values are clamped, which is why SetAsLastSibling may pass the full count.
void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    Nodes& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node& child : Children()) {
        if (child.name != path.substr(0, slash)) continue;
        // Only the first child of a matching name is followed; a later namesake is not tried if
        // the rest of the path fails there.
        return slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDeep(std::string_view wanted) {
    if (name == wanted) return this;
    for (Node& child : Children()) {
        if (Node* found = child.FindDeep(wanted)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    // Comes last, as it may run Awake, which can already use GetNode and find the component on the
    // node.
    attached.Refresh();
    return attached;
}

Node::Nodes& Node::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

std::unique_ptr<Node> Node::Detach() {
    Nodes& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::RefreshActivity() {
    // All flags are settled before any component hears of it, so its handler may change anything.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Where the flag stays the same, nothing below can change either. A node switched off itself
    // thus shields its subtree when its parent is switched on.
    if (activeInHierarchy_ == active) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Node& child : Children()) child.SpreadActivity(affected);
}

}  // namespace velmoria
