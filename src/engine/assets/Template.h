// A tree of nodes with components and their fields, from a ".prefab" or ".scene" file.
// docs/content.md describes the format.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/Json.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace velmoria {

class Template {
public:
    /// Works the includes and their overrides into one tree.
    Template(const Json& json, std::string address);

    /// Makes the nodes, last under `parent`. Their components wake once all fields are set, or not
    /// yet if `activate` is false. A fault throws an error that names the file and the node.
    Node& Instantiate(Node* parent, bool activate = true) const;

    const std::string& Address() const { return address_; }
    const Json& Tree() const { return *tree_; }

private:
    std::string address_;
    std::shared_ptr<const Json> tree_;
};

/// A fresh copy of a node that came from a template, as the template describes it.
Node& Clone(const Node& original, Node* parent, bool activate = true);

/// An instantiated template: it destroys its node and releases the template when it goes.
class Instance {
public:
    Instance() = default;
    Instance(AssetHandle<Template> source, Node* parent, bool activate = true)
        : source_(std::move(source)), node_(source_->Instantiate(parent, activate)) {}
    Instance(Instance&& other) noexcept = default;
    Instance& operator=(Instance other) noexcept {
        std::swap(source_, other.source_);
        std::swap(node_, other.node_);
        return *this;
    }
    ~Instance() {
        if (node_) node_->Destroy();
    }

    explicit operator bool() const { return static_cast<bool>(node_); }
    Node* Get() const { return node_.Get(); }
    Node& operator*() const { return *node_; }
    Node* operator->() const { return &*node_; }

private:
    AssetHandle<Template> source_;
    Ref<Node> node_;
};

/// Loads and instantiates. It is cancelled when `parent` goes in the meantime.
Task<Instance> Instantiate(std::string address, Node& parent);

/// Replaces all nodes that do not survive a scene load by the children of "@Scenes/<name>.scene".
Task<> LoadScene(std::string name);

}  // namespace velmoria
