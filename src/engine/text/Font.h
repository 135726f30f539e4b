// A typeface with the glyphs made from it so far, shared by std::shared_ptr.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace velmoria {

class Font {
public:
    /// The size that the measures in points, and the distance fields, are made for.
    static constexpr float PointSize = FontFace::PointSize;
    // A line is laid out around the ideographs' square, which reaches from 0.12 below the base line
    // to 0.88 above it, so that centred text looks centred. The file's own ascent would sit it low.
    static constexpr float LineHeightEm = 1.3f;
    static constexpr float AscentEm = 0.88f + (LineHeightEm - 1) / 2;
    /// In points.
    static constexpr float LineHeight = LineHeightEm * PointSize;

    static constexpr const char* DefaultAddress = "Assets/Addressables/Fonts/Default.ttc";

    /// The font at an asset address, opened once in a run. Throws when there is none.
    static const std::shared_ptr<Font>& At(const std::string& address);
    /// The font of every label that is given no other.
    static const std::shared_ptr<Font>& Default() { return At(DefaultAddress); }

    explicit Font(const std::filesystem::path& file) : face_(file) {}

    /// How far the character moves the pen, as a fraction of the font size.
    float Advance(char32_t character) { return Lookup(character).advance; }
    /// The character's place in `Atlas().Page()`; nothing when that is full.
    std::optional<GlyphAtlas::Entry> Glyph(char32_t character);
    GlyphAtlas& Atlas() { return atlas_; }

private:
    struct Character {
        std::optional<unsigned> glyph;
        float advance = 0;
    };

    const Character& Lookup(char32_t character);

    FontFace face_;
    GlyphAtlas atlas_;
    std::unordered_map<char32_t, Character> characters_;
};

}  // namespace velmoria
