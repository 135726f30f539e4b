/*
 * Opens a font through FreeType and hands out its glyphs as straight edges in texels. Measures are
 * loaded unscaled, in font units, and multiplied by `TexelsPerUnit`. `Outline` lets FreeType walk
 * the contours and call the `On` functions, which share one `Flattener` through the user pointer;
 * its pen carries the end of each piece to the next.
 */
#include "engine/text/FontFace.h"

#include <cmath>
#include <string_view>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "base/Log.h"

namespace velmoria {
namespace {

constexpr char32_t Replacements[] = {U'\uFFFD', U'□', U'?'};

// Turns a glyph's curves into edges that stray from them by less than a twentieth of a texel.
struct Flattener {
    static constexpr float Tolerance = 0.05f;

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    void LineTo(Vec2 to) {
        // Pieces without length are left out.
        if (to != pen) edges.push_back({pen, to});
        pen = to;
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
        const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
        // The gap between curve and chords is at most 0.75 * bend / pieces². A bend of 0.5 gives
        // the root of 7.5, about 2.7, so 3 pieces. A curve without bend gives 0, and only the last
        // line is drawn.
        const int pieces = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / Tolerance)));
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces);
            const float s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // Ends on the given point itself, not a computed one, so rounding leaves no gap in the
        // contour.
        LineTo(d);
    }

    float scale = 1;
    Vec2 pen{0};
    std::vector<OutlineEdge> edges;
};

// Starts a contour without an edge. FreeType closes the one before by itself. A result other than
// 0 from any of these functions would end the walk.
int OnMove(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.pen = self.Point(to);
    return 0;
}

int OnLine(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.LineTo(self.Point(to));
    return 0;
}

int OnConic(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    const Vec2 pull = 2.f * self.Point(control);
    // Raises the quadratic curve to the same curve as a cubic. With pen 0, control 3 and end 6,
    // the inner controls are 2 and 4.
    self.CurveTo((self.pen + pull) / 3.f, (self.Point(to) + pull) / 3.f, self.Point(to));
    return 0;
}

int OnCubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
    return 0;
}

void Thicken(FT_Outline& outline, FT_Pos units) {
    FT_Outline_Embolden(&outline, units);
    // Emboldening grows the shape to the right and up; half of that is taken back to keep it
    // centred.
    FT_Outline_Translate(&outline, -units / 2, -units / 2);
}

bool IsSimplifiedChinese(const FT_FaceRec& face) {
    return face.family_name && std::string_view(face.family_name).ends_with(" SC");
}

}  // namespace

FontFace::FontFace(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) Fail("FreeType does not start");
    library_.reset(library);

    Open(file, 0);
    // Stops at the first match. When no face matches, the last one opened stays in use.
    for (long index = 1; index < face_->num_faces && !IsSimplifiedChinese(*face_); ++index) {
        Open(file, index);
    }
}

void FontFace::Open(const std::filesystem::path& file, long index) {
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Face(library_.get(), file.c_str(), index, &face);
    // Owned before the check, so a face that is refused is closed as well. This also closes the
    // face opened before.
    face_.reset(face);
    if (error != 0 || !FT_IS_SCALABLE(face)) {
        Fail("Not a usable font: {}", file.string());
    }
}

unsigned FontFace::GlyphOf(char32_t character) const {
    // Index 0 is FreeType's answer for a character that the font lacks.
    if (const unsigned glyph = FT_Get_Char_Index(face_.get(), character)) return glyph;
    for (const char32_t replacement : Replacements) {
        if (const unsigned glyph = FT_Get_Char_Index(face_.get(), replacement)) return glyph;
    }
    return 0;
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_.get(), glyph, FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) * TexelsPerUnit();
}

std::vector<OutlineEdge> FontFace::Outline(unsigned glyph) const {
    // The last two values are shift and delta; at 0 they leave the coordinates as they are.
    static constexpr FT_Outline_Funcs Steps{OnMove, OnLine, OnConic, OnCubic, 0, 0};
    Flattener flattener;
    flattener.scale = TexelsPerUnit();
    if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) != 0) return {};
    // This is the face's one glyph slot, which the next load overwrites, so the edges are taken
    // out before returning.
    FT_Outline& outline = face_->glyph->outline;
    // The bold face keeps this sign a hairline, which is lost beside its digits and on a button.
    if (glyph == GlyphOf(U'×')) Thicken(outline, face_->units_per_EM / 14);
    if (FT_Outline_Decompose(&outline, &Steps, &flattener) != 0) return {};
    return std::move(flattener.edges);
}

float FontFace::TexelsPerUnit() const {
    // With 1000 units to the em, an advance of 500 becomes 32 texels.
    return PointSize / static_cast<float>(face_->units_per_EM);
}

// Closes faces that are still open, too. `face_` is declared after `library_` and so is released
// first.
void FontFace::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

}  // namespace velmoria
