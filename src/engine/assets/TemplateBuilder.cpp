/*
 * Builds nodes in two passes under a root that sleeps until both are over. Fill makes a node, its
 * placement and its components, queues each component's JSON in `unread_`, and goes on to the
 * children; ReadComponents then works through that queue. `atNode_` and `atComponent_` follow
 * along for the error message. A builder serves for one Build, as the queue is not emptied and the
 * root is known by `atNode_` being null.
 */
#include "engine/assets/TemplateBuilder.h"

#include "base/Log.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"

namespace velmoria {
namespace {

void ReadAnchors(RectTransform& rect, Fields& fields) {
    const Json* anchor = fields.Take("anchor");
    if (!anchor) return;
    if (anchor->AsString() == "stretch") {
        rect.SetAnchors(Vec2(0), Vec2(1));
    } else if (anchor->Size() == 4) {
        // [0, 0, 1, 0.5] gives the corners (0, 0) and (1, 0.5).
        const auto corners = fields.Get<Vec4>("anchor");
        rect.SetAnchors({corners[0], corners[1]}, {corners[2], corners[3]});
    } else {
        rect.SetAnchor(fields.Get<Vec2>("anchor"));
    }
}

void ReadPlacement(Node& node, Fields& fields) {
    const auto position = fields.Get<Vec3>("position");
    node.transform.SetLocalPosition(position);
    node.transform.SetLocalScale(fields.Get("scale", Vec3(1)));
    // A single number turns about z: 30 becomes (0, 0, 30). Read as a Vec3, it would count for all
    // three axes.
    if (const Json* rotation = fields.Take("rotation")) {
        node.transform.SetLocalEuler(rotation->IsNumber() ? Vec3(0, 0, rotation->AsFloat())
                                                          : fields.Get<Vec3>("rotation"));
    }

    ReadAnchors(node.rect, fields);
    node.rect.SetPivot(fields.Get("pivot", Vec2(0.5f)));
    node.rect.SetSizeDelta(fields.Get<Vec2>("size"));
    node.rect.SetAnchoredPosition(position);
    // The last two are negated: [10, 20, 30, 40] gives the offsets (10, 20) and (-30, -40).
    if (Vec4 margin{}; fields.Read("margin", margin)) {
        node.rect.SetOffsets({margin[0], margin[1]}, {-margin[2], -margin[3]});
    }
}

}  // namespace

Node& TemplateBuilder::Build(const std::shared_ptr<const Json>& tree, Node* parent, bool activate) {
    Node& root = Node::Create("", parent);
    root.SetActive(false);
    try {
        Fill(root, tree);
        ReadComponents(root);
    } catch (const std::exception& error) {
        // The node must outlast this call, since the message below still asks it for its path.
        root.Destroy();
        Fail("{}, node {}{}{}: {}", origin_, atNode_->Path(), atComponent_.empty() ? "" : ", ",
             atComponent_, error.what());
    }
    root.SetActive(activate && (*tree)["active"].AsBool(true));
    return root;
}

void TemplateBuilder::Fill(Node& node, const std::shared_ptr<const Json>& source) {
    const bool isRoot = atNode_ == nullptr;
    atNode_ = &node;
    node.source = source;

    Fields fields(*source);
    fields.Read("name", node.name);
    fields.Read("layer", node.layer);
    // The root's own "active" waits for the end of Build. Set here, it could wake components
    // before their fields are read.
    if (const bool active = fields.Get("active", true); !isRoot) node.SetActive(active);
    ReadPlacement(node, fields);
    const Json* components = fields.Take("components");
    // Taken only to mark the key as read, or Finish would refuse it.
    fields.Take("children");
    fields.Finish();

    if (components && !components->IsObject()) Fail("the components are not an object");
    for (const Json::Member& entry : (*source)["components"].Members()) {
        // An override takes an included component away by setting it to null.
        if (entry.value.IsNull()) continue;
        unread_.push_back({&node.Attach(ComponentRegistry::Current().Make(entry.key)), &entry});
    }
    for (const Json& child : (*source)["children"].Items()) {
        // The pointer aims at the child but shares ownership of the whole tree, so a node's
        // `source` stays valid for Clone after the template has gone.
        Fill(node.AddChild(""), std::shared_ptr<const Json>(source, &child));
    }
}

void TemplateBuilder::ReadComponents(const Node& root) {
    for (const auto& [component, entry] : unread_) {
        atNode_ = &component->GetNode();
        atComponent_ = entry->key;
        Fields fields(entry->value, &component->GetNode(),
                      references_ == References::Inside ? &root : nullptr);
        component->SetEnabled(fields.Get("enabled", true));
        component->ReadFields(fields);
        // Checked after both reads, so "enabled" and the component's own fields count as known,
        // and any other key is an error.
        fields.Finish();
    }
}

}  // namespace velmoria
