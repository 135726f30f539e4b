// A number written on a bucket. Its text is laid out again only when the number changes.
#pragma once

#include <optional>
#include <string_view>

#include "base/Ref.h"

namespace velmoria {

class Node;
class WorldText;

class NumberLabel {
public:
    /// Does nothing from then on when the object has no such text.
    NumberLabel(Node& object, std::string_view field);

    void Show(int number, bool visible);
    /// Null without a text.
    Node* GetNode() const;

private:
    Ref<WorldText> text_;
    std::optional<int> shown_;
};

}  // namespace velmoria
