// The data that a node of a converted template carries: where it came from, and its source
// components as JSON records, through which screens find nodes by logical field names.
// docs/content.md shows how a template writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace velmoria {

class PeloraNodeBinding : public Component {
public:
    /// The records of `customComponentsJson`. Throws, naming the node, when it is malformed.
    const Json::Array& Records() const;
    /// Whether `id`, in the file `file`, names this node or one of its source components.
    bool Carries(std::string_view file, int id) const;

    /// The node that a record's field refers to, or null. An empty class stands for any.
    Node* ResolveNode(std::string_view fieldName, std::string_view componentClass = {}) const;

    template <class T>
    T* Resolve(std::string_view fieldName, std::string_view componentClass = {}) const {
        const Node* node = ResolveNode(fieldName, componentClass);
        return node ? node->Get<T>() : nullptr;
    }

    void ReadFields(Fields& fields) override;

    std::string sourceFile;
    int sourceNodeId = 0;
    std::vector<int> sourceComponentIds;
    std::string sourceFileId;
    /// Null, or an array of records: {"className": ..., "field": {"__id__": n}, ...}.
    Json customComponentsJson;

private:
    Node& TemplateRoot() const;
    /// `value` with each "&name" in it replaced by a reference to the node of that name.
    Json WithReferences(Json value, const Fields& fields);
    /// The id by which this binding finds `target`, which is given one if it has none.
    int Link(Node& target);
    PeloraNodeBinding& BindingOn(Node& node) const;
};

}  // namespace velmoria
