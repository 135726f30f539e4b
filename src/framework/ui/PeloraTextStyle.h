// Turns an outline's width in pixels of the label's own size into the values of a text material.
#pragma once

#include "base/Color.h"

namespace velmoria {

class Font;
class Text;
struct TextMaterial;

namespace PeloraTextStyle {

/// Does nothing without a label. A width of 0 switches the outline off.
void SetOutline(Text* text, Color color, float sourcePixels);
void Configure(TextMaterial& material, const Font& font, float fontSize, Color color,
               float sourcePixels);

}  // namespace PeloraTextStyle
}  // namespace velmoria
