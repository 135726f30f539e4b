// Finding and switching the nodes of the level's templates, every one of which may be missing.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/Node.h"

namespace velmoria::WorldNodes {

/// The node that the object's component data calls `name`, else the first one so named.
Node* Field(Node& object, std::string_view name);

template <class T>
T* FieldComponent(Node& object, std::string_view name) {
    Node* node = Field(object, name);
    return node ? node->Get<T>() : nullptr;
}

/// The field, or the object itself when it has none.
Node& FieldOrSelf(Node& object, std::string_view name);
Node* FirstValid(std::initializer_list<Node*> nodes);

/// Moves a whole object to a layer. Costs nothing when it is there already.
void SetLayer(Node& node, int layer);
void SetActive(const Ref<Node>& node, bool active);

}  // namespace velmoria::WorldNodes
