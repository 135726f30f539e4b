// The quads that show a laid-out text, ready to be drawn any number of times.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMaterial.h"

namespace velmoria {

class TextMesh {
public:
    /// `color` is for the characters without a colour tag; its alpha fades them all.
    void Build(const TextLayout& layout, Font& font, const TextMaterial& material, Color color);
    void Draw(DrawList& list, const Mat4& transform, Color tint = Color::White) const;
    /// Around all quads; empty when there are none.
    Rect Bounds() const;

private:
    /// The glyphs of one weight.
    struct Quads {
        void Reset(const TextMaterial& material, float extraWeight, float unitsPerTexel);
        void Add(const GlyphAtlas::Entry& glyph, Vec2 pen, float unitsPerTexel, Color32 color);

        std::vector<DrawVertex> vertices;
        std::vector<DrawIndex> indices;
        GlyphStyle style;
        /// The texels around a field that this style leaves blank.
        float blank = 0;
    };

    /// False when the atlas had no room for a glyph.
    bool TryBuild(const TextLayout& layout, Font& font, const TextMaterial& material, Color color);

    Quads regular_;
    Quads bold_;
    std::shared_ptr<const Texture> page_;
};

}  // namespace velmoria
