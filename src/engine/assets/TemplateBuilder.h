// Turns a template's tree into nodes: first all nodes and components, then their fields, so that a
// field can refer to any of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace velmoria {

class TemplateBuilder {
public:
    /// Whether a field may refer to nodes outside the tree that is built.
    enum class References { Inside, Anywhere };

    /// `origin` is what error messages call the tree.
    TemplateBuilder(std::string origin, References references)
        : origin_(std::move(origin)), references_(references) {}

    Node& Build(const std::shared_ptr<const Json>& tree, Node* parent, bool activate);

private:
    struct Unread {
        Component* component;
        const Json::Member* entry;
    };

    void Fill(Node& node, const std::shared_ptr<const Json>& source);
    void ReadComponents(const Node& root);

    std::string origin_;
    References references_;
    std::vector<Unread> unread_;
    /// Where the work is, for error messages.
    const Node* atNode_ = nullptr;
    std::string_view atComponent_;
};

}  // namespace velmoria
