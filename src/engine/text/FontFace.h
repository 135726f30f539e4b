// The outlines and measures of a font file. The file is mapped, not read: only the glyphs in use
// ever reach memory. All lengths are texels at `PointSize` texels to the em.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/text/DistanceField.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace velmoria {

class FontFace {
public:
    static constexpr int PointSize = 64;

    /// Of a collection, the Simplified Chinese face is taken. Throws when the file is no font.
    explicit FontFace(const std::filesystem::path& file);

    /// The glyph that shows `character`; a replacement when the font has none.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    std::vector<OutlineEdge> Outline(unsigned glyph) const;

    FT_FaceRec_* Handle() const { return face_.get(); }

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    void Open(const std::filesystem::path& file, long index);
    float TexelsPerUnit() const;

    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    std::unique_ptr<FT_FaceRec_, Closer> face_;
};

}  // namespace velmoria
