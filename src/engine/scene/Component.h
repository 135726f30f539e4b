// A piece of behaviour on a node. It wakes when its node first becomes active in the hierarchy, is
// enabled and disabled with it, and starts before its first per-frame step. An exception that
// leaves one of its steps is logged, and the frame goes on.
#pragma once

#include <string_view>

#include "base/Ref.h"

namespace velmoria {

class Fields;
class Node;

class Component : public Object {
public:
    /// Not yet usable in the constructor.
    Node& GetNode() const { return *node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running_; }

    /// Takes the component off its node at the end of the frame.
    void Destroy();

    /// Takes the values that a template gives it, before it wakes.
    virtual void ReadFields(Fields&) {}
    /// A text message that the host application sent to this node. Returns whether it was known.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*text*/) { return false; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Everything destroyed with it still exists.
    virtual void OnDestroy() {}
    /// The node's rectangle changed its size or its pivot. Only for a component that has woken.
    virtual void OnRectChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class RectTransform;
    friend class Scene;

    /// Wakes, enables or disables the component as its flags and its node now demand.
    void Refresh();
    void Finish();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace velmoria
