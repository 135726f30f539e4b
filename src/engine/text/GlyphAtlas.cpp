/*
 * Answers a known glyph from the map; a new one has its distance field computed, given a place and
 * copied into the texture, which is created with the first ink.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace velmoria {

std::optional<GlyphAtlas::Entry> GlyphAtlas::Find(const FontFace& face, unsigned glyph) {
    if (const auto known = entries_.find(glyph); known != entries_.end()) return known->second;

    const DistanceField field = DistanceField::Of(face.Outline(glyph));
    // Stores an empty entry, so a glyph without ink takes no room and is not outlined again.
    if (field.texels.empty()) return entries_[glyph];
    const IVec2 size(field.width, field.height);
    const std::optional<IVec2> corner = Reserve(size);
    if (!corner) return std::nullopt;

    if (!page_) {
        page_ =
            std::make_shared<Texture>(Size, Size, TextureFilter::Smooth, TextureFormat::Distance);
    }
    page_->SetDistances(corner->x, corner->y, size.x, size.y, field.texels);
    const Vec2 low(field.left, field.bottom);
    return entries_[glyph] = {Rect::FromCorners(low, low + Vec2(size)), Vec2(*corner)};
}

// Fields fade to zero at their borders, so they need no gap between them.
std::optional<IVec2> GlyphAtlas::Reserve(IVec2 size) {
    // With Size 2048, a field 60 wide at x = 2000 starts a new row, above the tallest field of
    // this one.
    if (next_.x + size.x > Size) {
        next_ = {0, next_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (size.x > Size || next_.y + size.y > Size) return std::nullopt;
    const IVec2 corner = next_;
    next_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return corner;
}

}  // namespace velmoria
