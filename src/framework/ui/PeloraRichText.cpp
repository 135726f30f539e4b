#include "framework/ui/PeloraRichText.h"

#include <re2/re2.h>

#include "base/Text.h"
#include "engine/assets/Fields.h"
#include "framework/ui/PeloraTextStyle.h"

namespace velmoria {
namespace {

constinit re2::LazyRE2 Outline{R"((?i)<(?:outline|touline)\b([^>]*)>)"};
constinit re2::LazyRE2 RemoveOutline{R"((?i)</?(?:outline|touline)\b[^>]*>)"};
constinit re2::LazyRE2 ColorAttribute{R"((?i)\bcolor\s*=\s*['"\s]*(#[0-9a-f]{3,8}|[a-z]+))"};
constinit re2::LazyRE2 WidthAttribute{R"((?i)\bwidth\s*=\s*['"\s]*([0-9.]+))"};

Color OutlineColor(const std::string& attributes) {
    std::string value;
    RE2::PartialMatch(attributes, *ColorAttribute, &value);
    return ParseTagColor(value).value_or(Color::Black);
}

float OutlineWidth(const std::string& attributes) {
    std::string value;
    if (!RE2::PartialMatch(attributes, *WidthAttribute, &value)) return 1;
    return static_cast<float>(ParseDouble(value).value_or(0));
}

}  // namespace

void PeloraRichText::Apply() {
    if (!label) label = GetNode().Get<Text>();
    if (!label) return;
    lastText = label->GetText();
    if (std::string attributes; RE2::PartialMatch(lastText, *Outline, &attributes)) {
        PeloraTextStyle::SetOutline(label.Get(), OutlineColor(attributes), OutlineWidth(attributes));
    }
    RE2::GlobalReplace(&lastText, *RemoveOutline, "");
    label->SetText(lastText);
}

void PeloraRichText::ReadFields(Fields& fields) {
    fields.Read("label", label);
}

void PeloraRichText::LateUpdate() {
    if (!label || label->GetText() != lastText) Apply();
}

}  // namespace velmoria
