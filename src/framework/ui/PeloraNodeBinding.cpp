/*
 * Turns the "&name" strings of a template's records into numeric references while the fields are
 * read, and later finds the nodes behind those references. Reading gives each target an id and
 * adds bindings where they are needed. Lookup climbs from this node to the root of its template
 * and searches down from there. Both sides rely on `sourceFile`: an id counts only together with
 * its file, and the climb continues only through bindings of the same file.
 */
#include "framework/ui/PeloraNodeBinding.h"

#include <algorithm>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/assets/Fields.h"

namespace velmoria {
namespace {

constexpr std::string_view IdKey = "__id__";

/// Ids for the nodes that templates refer to by name. They never repeat, so that copies of one
/// template cannot be mistaken for each other, and they lie above any that is written by hand.
struct GeneratedIds {
    // Incremented before use, so the first id given out is 1,000,001.
    int last = 1'000'000;
};

// Searches depth first, a node before its children, so the first match in child order wins. Nodes
// without a binding are searched through; only the climb in `TemplateRoot` stops at them.
Node* FindCarrier(Node& node, std::string_view file, int id) {
    const auto* binding = node.Get<PeloraNodeBinding>();
    if (binding && binding->Carries(file, id)) return &node;
    for (Node& child : node.Children()) {
        if (Node* found = FindCarrier(child, file, id)) return found;
    }
    return nullptr;
}

}  // namespace

const Json::Array& PeloraNodeBinding::Records() const {
    const Json& data = customComponentsJson;
    if (!data.IsNull() && !(data.IsArray() && std::ranges::all_of(data.Items(), &Json::IsObject))) {
        Fail("The component data of {} is not an array of records: {}", GetNode().Path(),
             data.Dump());
    }
    return data.Items();
}

bool PeloraNodeBinding::Carries(std::string_view file, int id) const {
    return sourceFile == file &&
           (sourceNodeId == id || std::ranges::count(sourceComponentIds, id) > 0);
}

Node* PeloraNodeBinding::ResolveNode(std::string_view fieldName,
                                     std::string_view componentClass) const {
    for (const Json& record : Records()) {
        if (!componentClass.empty() && record["className"].AsString() != componentClass) continue;
        const Json* id = record[fieldName].Find(IdKey);
        if (!id) continue;
        if (!id->IsInteger()) {
            Fail("The field \"{}\" in the component data of {} has the id {}, not an integer",
                 fieldName, GetNode().Path(), id->Dump());
        }
        // A reference whose node is not found does not end the search; the next matching record is
        // tried.
        if (Node* node = FindCarrier(TemplateRoot(), sourceFile, id->AsInt(-1))) return node;
    }
    return nullptr;
}

void PeloraNodeBinding::ReadFields(Fields& fields) {
    // Has to be read before the records, because linking their references copies this value to the
    // bindings it adds.
    fields.Read("sourceFile", sourceFile);
    fields.Read("sourceNodeId", sourceNodeId);
    fields.Read("sourceComponentIds", sourceComponentIds);
    fields.Read("sourceFileId", sourceFileId);
    fields.Read("customComponentsJson", customComponentsJson);
    Records();  // Malformed data fails the template here, where the error can name the file.

    const Json* records = fields.Take("records");
    if (!records) return;
    if (!records->IsObject()) Fail("the records are not an object keyed by class name");
    for (const auto& [className, properties] : records->Members()) {
        if (!properties.IsObject()) Fail("the record \"{}\" is not an object", className);
        // For example, "Panel": {"title": "&Title"} becomes {"title": {"__id__": 1000001},
        // "className": "Panel"} if the target is the first to need an id. The class name is set
        // after the conversion, so it is never taken for a reference.
        Json record = WithReferences(properties, fields);
        record.Set("className", className);
        customComponentsJson.Push(std::move(record));
    }
}

Node& PeloraNodeBinding::TemplateRoot() const {
    Node* root = &GetNode();
    for (Node* parent = root->Parent(); parent; parent = parent->Parent()) {
        const auto* binding = parent->Get<PeloraNodeBinding>();
        // A parent that is unbound or comes from another file ends the climb, which keeps the
        // lookup within this template.
        if (!binding || binding->sourceFile != sourceFile) break;
        root = parent;
    }
    return *root;
}

Json PeloraNodeBinding::WithReferences(Json value, const Fields& fields) {
    if (value.AsString().starts_with('&')) {
        Json reference;
        reference.Set(IdKey, Link(fields.FindNode(value.AsString().substr(1))));
        return reference;
    }
    if (value.IsArray()) {
        for (Json& item : value.EditItems()) item = WithReferences(item, fields);
    } else if (value.IsObject()) {
        for (auto& member : value.EditMembers())
            member.value = WithReferences(member.value, fields);
    }
    return value;
}

int PeloraNodeBinding::Link(Node& target) {
    // The search climbs only over bound nodes, so the way up to the common ancestor must be bound.
    for (Node* node = &GetNode(); !target.IsWithin(*node); node = node->Parent()) {
        // From A/B/C to a target A/D this binds B, then A, and stops there because A contains the
        // target. The two nodes must share an ancestor, as the parent is dereferenced unchecked.
        BindingOn(*node->Parent());
    }
    // A reference into the target's binding, so a new id stays there and later links to the same
    // node reuse it. Zero means that none has been given.
    int& id = BindingOn(target).sourceNodeId;
    if (id == 0) id = ++PerRun<GeneratedIds>().last;
    return id;
}

PeloraNodeBinding& PeloraNodeBinding::BindingOn(Node& node) const {
    if (auto* binding = node.Get<PeloraNodeBinding>()) return *binding;
    auto& binding = node.Add<PeloraNodeBinding>();
    // Without the same file, neither `TemplateRoot` nor `Carries` would accept the new binding.
    binding.sourceFile = sourceFile;
    return binding;
}

}  // namespace velmoria
