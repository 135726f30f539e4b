// Labels whose text wraps, and whose rectangle follows the number of lines.
#pragma once

#include <string>

namespace velmoria {

class Text;

void ShowParagraph(Text& label, std::string text, float lineHeight);

}  // namespace velmoria
