/*
 * Caches on two levels: one `Font` for each address, and in it the glyph and advance of each
 * character asked for, so the face is searched once for each.
 */
#include "engine/text/Font.h"

#include "base/PerRun.h"
#include "engine/assets/Assets.h"

namespace velmoria {
namespace {

struct OpenFonts {
    std::unordered_map<std::string, std::shared_ptr<Font>> byAddress;
};

/// Controls, joiners and variation selectors, which names from the network are full of.
bool IsInvisible(char32_t c) {
    return c < ' ' || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace

const std::shared_ptr<Font>& Font::At(const std::string& address) {
    // If opening throws, the entry stays null and the next call tries again.
    std::shared_ptr<Font>& font = PerRun<OpenFonts>().byAddress[address];
    if (!font) font = std::make_shared<Font>(Assets::PathOf(address));
    return font;
}

std::optional<GlyphAtlas::Entry> Font::Glyph(char32_t character) {
    const std::optional<unsigned> glyph = Lookup(character).glyph;
    // An invisible character gives an empty entry, not the `nullopt` that tells of a full atlas.
    return glyph ? atlas_.Find(face_, *glyph) : GlyphAtlas::Entry{};
}

const Font::Character& Font::Lookup(char32_t character) {
    if (character == '\t') character = ' ';
    const auto [entry, isNew] = characters_.try_emplace(character);
    // Invisible characters keep the default, no glyph and no advance, and are cached too.
    if (isNew && !IsInvisible(character)) {
        const unsigned glyph = face_.GlyphOf(character);
        entry->second = {glyph, face_.Advance(glyph) / PointSize};
    }
    return entry->second;
}

}  // namespace velmoria
