/*
 * Looks up nodes by field name, first through the object's PeloraNodeBinding and then by a deep
 * search, and switches their layer or activity.
 */
#include "puzzle/view/WorldNodes.h"

#include "framework/ui/PeloraNodeBinding.h"

namespace velmoria::WorldNodes {

Node* Field(Node& object, std::string_view name) {
    auto* binding = object.Get<PeloraNodeBinding>();
    Node* node = binding ? binding->ResolveNode(name) : nullptr;
    return node ? node : object.FindDeep(name);
}

Node& FieldOrSelf(Node& object, std::string_view name) {
    return *FirstValid({Field(object, name), &object});
}

Node* FirstValid(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) {
        if (node) return node;
    }
    return nullptr;
}

void SetLayer(Node& node, int layer) {
    // The top node's layer stands for the whole object: when it matches, differing layers further
    // down are left alone.
    if (node.layer != layer) node.Visit([layer](Node& part) { part.layer = layer; });
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace velmoria::WorldNodes
