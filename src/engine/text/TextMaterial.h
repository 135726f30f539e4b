// How the edge of a label's glyphs is drawn. Dilation and outline are fractions of the gradient
// scale: the dilation moves the edge out by half of its value, and the outline straddles that edge.
// With both at `a`, the glyph keeps its shape inside an outline of a × ratio × gradient scale
// texels.
#pragma once

#include <algorithm>

#include "base/Color.h"
#include "engine/text/FontFace.h"

namespace velmoria {

struct TextMaterial {
    /// The texels, at the font's point size, that a glyph's distance field reaches beyond its edge.
    static constexpr float gradientScale = DistanceField::Spread;

    /// An outline around the unchanged glyph, `width` times the font size wide (up to 0.15).
    static TextMaterial Outlined(Color color, float width) {
        const float amount = width * FontFace::PointSize / gradientScale;
        return {.outlineColor = color, .outlineWidth = amount, .faceDilate = amount};
    }

    /// At most 1: shrinks dilation and outline together where the field would end before they do.
    float ScaleRatio() const {
        constexpr float Usable = (gradientScale - 2) / gradientScale;  // the rest smooths the edge
        return Usable / std::max((faceDilate + ShownOutline()) / 2, Usable);
    }

    float ShownOutline() const { return outlineEnabled ? std::max(outlineWidth, 0.0f) : 0; }

    Color outlineColor = Color::Black;
    float outlineWidth = 0;
    float faceDilate = 0;
    bool outlineEnabled = true;

    bool operator==(const TextMaterial&) const = default;
};

}  // namespace velmoria
