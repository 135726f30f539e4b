/*
 * Looks its text up once, at construction, and from then on switches and rewrites that same node.
 */
#include "puzzle/view/NumberLabel.h"

#include <string>

#include "engine/text/WorldText.h"
#include "puzzle/view/WorldNodes.h"

namespace velmoria {

NumberLabel::NumberLabel(Node& object, std::string_view field)
    : text_(WorldNodes::FieldComponent<WorldText>(object, field)) {}

void NumberLabel::Show(int number, bool visible) {
    if (!text_) return;
    text_->GetNode().SetActive(visible);
    // Empty at first, `shown_` differs from any number, so even a 0 gets written.
    if (shown_ != number) text_->SetText(std::to_string(number));
    shown_ = number;
}

Node* NumberLabel::GetNode() const {
    return text_ ? &text_->GetNode() : nullptr;
}

}  // namespace velmoria
