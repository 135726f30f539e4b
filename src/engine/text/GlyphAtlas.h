// The texture that holds a font's distance fields, filled as glyphs are first shown. When it is
// full a fresh one takes over; the old one lasts as long as a label made from it does.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "base/Math.h"

namespace velmoria {

class FontFace;
class Texture;

class GlyphAtlas {
public:
    static constexpr int Size = 2048;

    struct Entry {
        /// The field's place relative to the pen, in texels. Empty for a glyph without ink.
        Rect bounds;
        /// Its bottom left corner in the texture.
        Vec2 corner{};
    };

    /// Adds the glyph when it is new. Nothing when there is no room left for it.
    std::optional<Entry> Find(const FontFace& face, unsigned glyph);
    const std::shared_ptr<Texture>& Page() const { return page_; }
    void TurnPage() { *this = {}; }

private:
    std::optional<IVec2> Reserve(IVec2 size);

    std::shared_ptr<Texture> page_;
    std::unordered_map<unsigned, Entry> entries_;
    IVec2 next_{};
    int rowHeight_ = 0;
};

}  // namespace velmoria
