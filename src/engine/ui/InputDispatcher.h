// Turns what the player did into calls of the handlers in PointerHandlers.h.
#pragma once

#include <map>
#include <vector>

#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace velmoria {

class InputDispatcher {
public:
    static InputDispatcher& Current();

    void Dispatch(const InputEvent& event);

    /// Gives the keyboard to a node, or with null to none.
    void SetFocus(Node* node);

private:
    /// What a pointer that is down has taken hold of.
    struct Press {
        Vec2 origin{0};
        Ref<Node> pressed;
        Ref<Node> clicked;
        Ref<Node> dragged;
        bool dragging = false;
    };

    struct Pointer {
        Vec2 position{0};
        /// The node under it and all its ancestors.
        std::vector<Ref<Node>> hovered;
        Press press;
    };

    void Handle(const PointerInput& input);
    void Handle(const WheelInput& input);
    void Handle(const TextInput& input);
    void Handle(KeyInput key);

    static void Hover(Pointer& pointer, Node* hit, const PointerEvent& event);
    Press BeginPress(Node* hit, const PointerEvent& event);
    static void Drag(Press& press, PointerEvent event);
    /// `hit` is the node under the release, or null when the press must not become a click.
    static void EndPress(Pointer& pointer, Node* hit, const PointerEvent& event);

    std::map<int, Pointer> pointers_;
    Ref<Node> focus_;
};

}  // namespace velmoria
