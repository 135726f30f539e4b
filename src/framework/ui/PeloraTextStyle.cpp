/*
 * SetOutline changes a copy of the label's material and sets it back; Configure works out the
 * values, using the label's font and font size.
 */
#include "framework/ui/PeloraTextStyle.h"

#include "engine/text/Font.h"
#include "engine/text/TextMaterial.h"
#include "engine/ui/Text.h"

namespace velmoria::PeloraTextStyle {

void SetOutline(Text* text, Color color, float sourcePixels) {
    if (!text) return;
    TextMaterial material = text->Material();
    Configure(material, *text->GetFont(), text->FontSize(), color, sourcePixels);
    text->SetMaterial(material);
}

void Configure(TextMaterial& material, const Font& font, float fontSize, Color color,
               float sourcePixels) {
    constexpr int MaxRounds = 8;
    constexpr float Precision = 0.00001f;
    constexpr float LeastRatio = 0.001f;

    material.outlineColor = color;
    material.outlineEnabled = sourcePixels > 0;
    // With 2 pixels, a font size of 20 and a point size of 90, this is 9 divided by gradientScale.
    // A font size below 1 counts as 1, which rules out a division by zero.
    const float target =
        font.PointSize * sourcePixels / (std::max(fontSize, 1.0f) * TextMaterial::gradientScale);

    // The material shrinks a wide outline by a ratio that depends on that very width.
    material.outlineWidth = material.faceDilate = Clamp01(target);
    // Looks for the width that still equals `target` after shrinking: a target of 0.3 at a ratio
    // of 0.75 asks for 0.4, whose own ratio the next round reads.
    for (int round = 0; round < MaxRounds; ++round) {
        const float amount = Clamp01(target / std::max(material.ScaleRatio(), LeastRatio));
        if (std::abs(amount - material.outlineWidth) < Precision) break;
        material.outlineWidth = material.faceDilate = amount;
    }
}

}  // namespace velmoria::PeloraTextStyle
