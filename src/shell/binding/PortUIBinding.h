// How a screen finds the nodes of its converted template by a logical field name, and drives them.
// Every operation does nothing, or gives null, for a missing root or node.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace velmoria {

class Button;
class RawImage;

namespace PortUIBinding {

/// Takes a node as a pointer, a reference or a handle.
using Root = const Ref<velmoria::Node>&;
/// The node names to look for in place of the field's own.
using Aliases = const std::vector<std::string_view>&;

/// The node that the template's component data gives for `field`, or else the first one named
/// like an alias (like the field, without aliases). The root remembers the answer, a miss too.
velmoria::Node* Node(Root root, std::string_view field, Aliases names = {});
/// The root or its first descendant of that name.
velmoria::Node* Find(Root root, std::string_view name);

/// Sets the label on or below the node. One whose text may run free is resized to it.
void Text(Root root, std::string_view field, std::string text, Aliases names = {});
/// Makes the node a button whose only listener plays the click sound and runs `action`.
Button* Click(Root root, std::string_view field, std::function<void()> action, Aliases names = {});
void Active(Root root, std::string_view field, bool active, Aliases names = {});
/// Binds an on/off control that shows its node "checkmark" when on and "close" when off.
void Toggle(Root root, std::string_view field, bool state, std::function<void(bool)> change,
            Aliases names = {});
/// A raw image to show a texture on, in place of whatever the node draws.
RawImage* RawSurface(Root target);

bool AudioMgrReady();
/// Plays the click sound and then runs `action`, which may be empty.
std::function<void()> WithClickSound(std::function<void()> action);

template <class T>
T* GetOrAdd(Root node) {
    return node ? &node->GetOrAdd<T>() : nullptr;
}

template <class T>
T* GetOrAdd(const Component* component) {
    return component ? &component->GetNode().GetOrAdd<T>() : nullptr;
}

/// The node's component, or else the first one below it.
template <class T>
T* GetOrChild(Root node) {
    return node ? node->GetInChildren<T>() : nullptr;
}

template <class T>
T* GetOrChild(const Component* component) {
    return component ? component->GetNode().GetInChildren<T>() : nullptr;
}

}  // namespace PortUIBinding
}  // namespace velmoria
