/*
 * Keeps the label's mesh between frames and rebuilds it in the next draw after a change, so
 * several changes before a draw cost one build.
 */
#include "engine/text/WorldText.h"

#include "engine/assets/Fields.h"
#include "engine/text/Font.h"

namespace velmoria {

void WorldText::ReadFields(Fields& fields) {
    fields.Read("text", text_);
    fields.Read("fontSize", fontSize_);
    fields.Read("color", color_);
    material_ = TextMaterial::Outlined(fields.Get("outlineColor", Color::Black),
                                       fields.Get("outlineWidth", 0.0f));
    stale_ = true;
}

void WorldText::SetText(std::string text) {
    stale_ = stale_ || text != text_;
    text_ = std::move(text);
}

void WorldText::Draw(DrawList& list, const Mat4& localToWorld) {
    if (std::exchange(stale_, false)) {
        Font& font = *Font::Default();
        // An empty box with the default centre alignment puts the middle of the text at the
        // origin.
        mesh_.Build(TextLayout::Of(text_, font, {.fontSize = fontSize_}, {}), font, material_,
                    color_);
    }
    mesh_.Draw(list, localToWorld);
}

}  // namespace velmoria
