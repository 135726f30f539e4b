/*
 * Apply finds the first outline tag in the label's text, passes its colour and width to
 * PeloraTextStyle, strips the tags and keeps the stripped text in `lastText`. LateUpdate compares
 * the label with `lastText` every frame, so text that is set later is handled too, while unchanged
 * text costs one comparison.
 */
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

constexpr std::pair<std::string_view, int> NamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

// The value is compared in lower case with the named colours first, then goes to Color::Parse, as
// `#246099` does. What neither knows becomes black.
Color OutlineColor(const std::string& attributes) {
    std::string value;
    RE2::PartialMatch(attributes, *ColorAttribute, &value);
    value = ToLower(value);
    for (const auto& [name, rgb] : NamedColors) {
        if (name == value) return Color::FromRgb(rgb);
    }
    return Color::Parse(value).value_or(Color::Black);
}

// A tag without a width gets 1. A width that ParseDouble rejects becomes 0, which switches the
// outline off.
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
    // Only the first tag sets the outline. Text without a tag leaves the label's outline as it is.
    if (std::string attributes; RE2::PartialMatch(lastText, *Outline, &attributes)) {
        PeloraTextStyle::SetOutline(label.Get(), OutlineColor(attributes),
                                    OutlineWidth(attributes));
    }
    // `lastText` has to hold the text without its tags, or LateUpdate would see a difference every
    // frame.
    RE2::GlobalReplace(&lastText, *RemoveOutline, "");
    label->SetText(lastText);
}

void PeloraRichText::ReadFields(Fields& fields) {
    fields.Read("label", label);
}

void PeloraRichText::LateUpdate() {
    // While no label is found, Apply looks for one again each frame.
    if (!label || label->GetText() != lastText) Apply();
}

}  // namespace velmoria
