/*
 * Wraps a text at a fixed line height and fits the label's height to the resulting lines.
 */
#include "screens/level/Paragraph.h"

#include "engine/ui/Text.h"

namespace velmoria {

void ShowParagraph(Text& label, std::string text, float lineHeight) {
    constexpr float SpareLines = 0.26f;
    label.SetWordWrap(true);
    label.SetAutoSize(false);
    label.SetOverflow(TextOverflow::Overflow);
    label.SetLineHeight(lineHeight);
    label.SetText(std::move(text));
    // Counted after the text is set; two lines at height 50 give 2.26 * 50 = 113.
    const auto lines = static_cast<float>(std::max(label.LineCount(), 1));
    label.GetNode().rect.SetHeight((lines + SpareLines) * lineHeight);
}

}  // namespace velmoria
