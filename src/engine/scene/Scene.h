// All nodes there are, and the steps of the frame that their components take part in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace velmoria {

class Scene {
public:
    static Scene& Current();

    /// The nodes at the top.
    Node::ChildRange Roots() const { return Node::ChildRange(roots_); }
    /// The first active node of that name.
    Node* Find(std::string_view nodeName) const;
    int NodeCount() const;

    /// The first `T` on an active node.
    template <class T>
    T* FindComponent() const {
        for (Component* component : awake_) {
            auto* found = dynamic_cast<T*>(component);
            if (found && !component->finished_ && component->node_->ActiveInHierarchy()) {
                return found;
            }
        }
        return nullptr;
    }

    /// Each of these visits the components in the order in which they woke.
    void Start();
    void Update();
    void LateUpdate();
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Hands a text message to the components of the named node. Returns whether one knew it.
    bool Send(std::string_view nodeName, std::string_view method, std::string_view text) const;

    /// The safe point: carries out what was asked to be destroyed. Returns whether there was any.
    bool DestroyDoomed();

    /// The scene that was loaded last.
    std::string name;

private:
    friend class Component;
    friend class Node;

    template <class Step>
    void ForEachAwake(Step step);
    void ForgetFinished();
    void Remove(Node& node);
    void Remove(Component& component);

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> awake_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace velmoria
