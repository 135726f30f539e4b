// One object of the scene. It owns its children and its components; everyone else holds a Ref.
// Nodes and components are destroyed only at the end of a frame, so a pointer or a reference to one
// stays good until then.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace velmoria {

class Json;

class Node final : public Object {
    using Nodes = std::vector<std::unique_ptr<Node>>;

public:
    /// The children as references. Do not add or reorder children while looping over it.
    class ChildRange {
    public:
        struct Iterator {
            Nodes::const_iterator at;

            Node& operator*() const { return **at; }
            void operator++() { ++at; }
            bool operator==(const Iterator&) const = default;
        };

        explicit ChildRange(const Nodes& nodes) : nodes_(nodes) {}
        Iterator begin() const { return {nodes_.begin()}; }
        Iterator end() const { return {nodes_.end()}; }

    private:
        const Nodes& nodes_;
    };

    /// Makes an active node, last under `parent` and on its layer, or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    Node& AddChild(std::string childName) { return Create(std::move(childName), this); }

    /// Destroys the node and all below it at the end of the frame.
    void Destroy();
    /// Whether it or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Node* Parent() const { return parent_; }
    /// Becomes the last child. Keeps its anchored position, rotation and scale, unless it is asked
    /// to keep its place in the world.
    void SetParent(Node* parent, bool keepWorldPose = false);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    ChildRange Children() const { return ChildRange(children_); }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    /// Follows child names joined by "/". Inactive nodes are found too.
    Node* Find(std::string_view path) const;
    /// The first node of that name: this one, or one below it, parents before their children.
    Node* FindDeep(std::string_view wanted);
    /// The names from the top of the scene down, for messages.
    std::string Path() const;

    /// Calls `visitor` with this node and all below it, inactive ones too, parents first.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
    }

    /// On an active node the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The searches below begin with the node itself and include inactive nodes.
    template <class T>
    T* GetInParent() const {
        if (T* found = Get<T>()) return found;
        return parent_ ? parent_->GetInParent<T>() : nullptr;
    }

    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Visit([&all](const Node& node) {
            for (const auto& component : node.components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    std::string name;
    /// 0 to 31; cameras and ray casts choose layers by mask.
    int layer = 0;
    /// At the top of the scene, the node is kept when another scene is loaded.
    bool survivesSceneLoad = false;
    /// Not 0 asks tools that list the scene to leave the node out.
    int hideFlags = 0;
    /// The part of a template that the node was made from, if any.
    std::shared_ptr<const Json> source;
    Transform transform{*this};
    RectTransform rect{*this};

private:
    friend class Scene;

    Node() = default;

    Nodes& Siblings() const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Node* parent_ = nullptr;
    Nodes children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
};

}  // namespace velmoria
