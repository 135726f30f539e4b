/*
 * Reads the members of a JSON object as typed values and is strict about both types and names.
 * Take marks a member as read and remembers its key for the error messages. Finish must come after
 * all reads, since it fails on the first member that nobody took, such as a misspelt one.
 */
#include "engine/assets/Fields.h"

#include "base/Log.h"

namespace velmoria {

Fields::Fields(const Json& values, Node* node, const Node* root)
    : values_(values), node_(node), root_(root), read_(values.Members().size()) {
    if (!values.IsObject()) Fail("{} is not an object of fields", values.Dump());
}

const Json* Fields::Take(std::string_view key) {
    const Json::Object& members = values_.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key != key) continue;
        read_[i] = true;
        lastKey_ = members[i].key;
        return &members[i].value;
    }
    return nullptr;
}

Node& Fields::FindNode(std::string_view reference) const {
    if (node_ && reference == ".") return *node_;
    const std::size_t slash = reference.find('/');
    // Searches from the node outwards up to the root, so the nearest match wins. For "Panel/Title"
    // each scope tries the whole path first, then looks for "Panel" at any depth and for "Title"
    // from there. Without a node the loop is skipped and the search fails.
    for (Node* scope = node_; scope; scope = scope == root_ ? nullptr : scope->Parent()) {
        Node* found = scope->Find(reference);
        if (found) return *found;
        found = scope->FindDeep(reference.substr(0, slash));
        if (found && slash != std::string_view::npos)
            found = found->Find(reference.substr(slash + 1));
        if (found) return *found;
    }
    Fail("the field \"{}\" refers to \"{}\", but there is no such node", lastKey_, reference);
}

void Fields::Finish() const {
    for (std::size_t i = 0; i < read_.size(); ++i) {
        if (!read_[i]) Fail("unknown field \"{}\"", values_.Members()[i].key);
    }
}

void Fields::Refuse(const Json& json, std::string_view expected) const {
    Fail("the field \"{}\" holds {}, which is not {}", lastKey_, json.Dump(), expected);
}

void Fields::Convert(const Json& json, bool& value) const {
    if (!json.IsBool()) Refuse(json, "true or false");
    value = json.AsBool();
}

void Fields::Convert(const Json& json, int& value) const {
    // 3000000000 is an integer but does not fit an int, so it is refused, not wrapped.
    if (!json.IsInteger() || !std::in_range<int>(json.AsInt64())) Refuse(json, "an integer");
    value = json.AsInt();
}

void Fields::Convert(const Json& json, float& value) const {
    if (!json.IsNumber()) Refuse(json, "a number");
    value = json.AsFloat();
}

void Fields::Convert(const Json& json, std::string& value) const {
    if (!json.IsString()) Refuse(json, "a text");
    value = json.AsString();
}

void Fields::Convert(const Json& json, Color& value) const {
    const std::optional<Color> color = Color::Parse(json.AsString());
    if (!color) Refuse(json, "a colour");
    value = *color;
}

void Fields::Convert(const Json& json, Ref<Node>& value) const {
    if (!json.IsString() && !json.IsNull()) Refuse(json, "a node's name");
    value = json.IsNull() ? nullptr : &FindNode(json.AsString());
}

void Fields::ConvertNumbers(const Json& json, float* numbers, int count) const {
    // A single number fills all places: 2 gives 2, 2, 2 for a count of 3, while a list of two is
    // refused.
    if (!json.IsNumber() && std::ssize(json.Items()) != count) {
        Refuse(json, fmt::format("{} numbers", count));
    }
    for (int i = 0; i < count; ++i) Convert(json.IsNumber() ? json : json[i], numbers[i]);
}

}  // namespace velmoria
