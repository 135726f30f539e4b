/*
 * Turns each placed character that has ink into a quad showing its distance field from the atlas,
 * in one batch per weight because edges are set per batch and not per glyph. Building looks up the
 * glyphs, which may fill the atlas, and then keeps hold of the texture their coordinates refer to.
 * Drawing only replays the batches, so a change of layout, material or colour needs a new build
 * first.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/Font.h"

namespace velmoria {
namespace {

// In texels of the distance field.
constexpr float Spread = DistanceField::Spread;
constexpr float BoldWeight = 0.7f;
constexpr float SmoothingRoom = 4;
constexpr float GapBetweenGlyphs = 2;

// 0.5 on the glyph's edge, 0 at `Spread` texels outside it and 1 as far inside, so a lower value
// lies further out.
float FieldValueAt(float texelsOutside) {
    return 0.5f - texelsOutside / (2 * Spread);
}

}  // namespace

void TextMesh::Build(const TextLayout& layout, Font& font, const TextMaterial& material,
                     Color color) {
    if (TryBuild(layout, font, material, color)) return;
    // The quads are all made again on the fresh page, since the coordinates of the first try
    // belong to the old one. A glyph that finds no room even there is left out.
    font.Atlas().TurnPage();
    TryBuild(layout, font, material, color);
}

bool TextMesh::TryBuild(const TextLayout& layout, Font& font, const TextMaterial& material,
                        Color color) {
    const float unitsPerTexel = layout.fontSize / Font::PointSize;
    regular_.Reset(material, 0, unitsPerTexel);
    bold_.Reset(material, BoldWeight, unitsPerTexel);

    bool whole = true;
    for (const auto& [character, pen] : layout.characters) {
        const auto glyph = font.Glyph(character.code);
        whole = whole && glyph;
        if (!glyph || glyph->bounds.Empty()) continue;
        const Color shown =
            character.color ? Color::FromBytes(*character.color) * Color::White.WithAlpha(color.a)
                            : color;
        (character.bold ? bold_ : regular_).Add(*glyph, pen, unitsPerTexel, shown.ToBytes());
    }
    // Asked for after the loop, because the texture may be created by the first glyph looked up.
    page_ = layout.characters.empty() ? nullptr : font.Atlas().Page();
    return whole;
}

void TextMesh::Draw(DrawList& list, const Mat4& transform, Color tint) const {
    for (const Quads* quads : {&regular_, &bold_}) {
        if (quads->vertices.empty()) continue;
        const Triangles triangles{quads->vertices, quads->indices};
        GlyphStyle style = quads->style;
        list.AddGlyphs(triangles, *page_, style, transform, tint);

        // A wide outline runs over the face of the glyph before it, so the faces come again.
        const bool outlined = style.outlineEdge < style.faceEdge;
        if (outlined && style.outlineEdge < FieldValueAt(GapBetweenGlyphs)) {
            // With both edges the same, no outline is left and only the faces are drawn.
            style.outlineEdge = style.faceEdge;
            list.AddGlyphs(triangles, *page_, style, transform, tint);
        }
    }
}

Rect TextMesh::Bounds() const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Quads* quads : {&regular_, &bold_}) {
        for (const DrawVertex& vertex : quads->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    return low.x < high.x ? Rect::FromCorners(low, high) : Rect{};
}

void TextMesh::Quads::Reset(const TextMaterial& material, float extraWeight, float unitsPerTexel) {
    const float texels = material.ScaleRatio() * TextMaterial::gradientScale / 2;
    const float edge = material.faceDilate * texels + extraWeight;
    const float halfOutline = material.ShownOutline() * texels;
    style = {.faceEdge = FieldValueAt(edge - halfOutline),
             .outlineEdge = FieldValueAt(edge + halfOutline),
             .outlineColor = material.outlineColor,
             .spread = 2 * Spread * unitsPerTexel};
    // Trims the quads to what the style can show, so that less empty area is drawn. At least half
    // a texel goes, which keeps smooth sampling from reaching into the neighbouring field.
    blank = std::clamp(Spread - (edge + halfOutline + SmoothingRoom), 0.5f, Spread);
    vertices.clear();
    indices.clear();
}

void TextMesh::Quads::Add(const GlyphAtlas::Entry& glyph, Vec2 pen, float unitsPerTexel,
                          Color32 color) {
    const auto first = static_cast<DrawIndex>(vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The same offset is used around the pen and on the page, so trimming neither shifts nor
        // stretches the glyph.
        const Vec2 texel = blank + corner * (glyph.bounds.Size() - 2 * blank);
        vertices.push_back({pen + (glyph.bounds.Min() + texel) * unitsPerTexel,
                            (glyph.corner + texel) / float{GlyphAtlas::Size}, color});
    }
    for (const DrawIndex index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
}

}  // namespace velmoria
