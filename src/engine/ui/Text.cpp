/*
 * Lays text out inside the margins and turns the layout into glyphs. The setters only mark the
 * layout and the mesh as out of date; Shown makes the layout anew when it is next asked for.
 * PopulateMesh builds the glyphs from it, and Draw uses those glyphs as they were last built.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/text/Font.h"

namespace velmoria {
namespace {

void ReadFormat(Fields& fields, TextFormat& format) {
    using enum TextAlignment;
    fields.Read("fontSize", format.fontSize);
    fields.Read("alignment", format.alignment,
                {{"TopLeft", TopLeft},
                 {"Top", Top},
                 {"TopRight", TopRight},
                 {"Left", Left},
                 {"Center", Center},
                 {"Right", Right},
                 {"BottomLeft", BottomLeft},
                 {"Bottom", Bottom},
                 {"BottomRight", BottomRight}});
    fields.Read("wordWrap", format.wordWrap);
    fields.Read("overflow", format.overflow,
                {{"Overflow", TextOverflow::Overflow}, {"Ellipsis", TextOverflow::Ellipsis}});
    fields.Read("richText", format.richText);
    fields.Read("lineSpacing", format.lineSpacing);
    // Naming a range is what turns automatic sizing on; without the field the format keeps its
    // setting.
    if (Vec2 range{}; fields.Read("autoSize", range)) {
        format.autoSize = true;
        format.fontSizeMin = range.x;
        format.fontSizeMax = range.y;
    }
}

}  // namespace

const std::shared_ptr<Font>& Text::GetFont() const {
    return font_ ? font_ : Font::Default();
}

void Text::SetLineHeight(float height) {
    // Spacing is what the wanted height, in font sizes, has beyond the font's own line. At size
    // 20, a height of 30 is 1.5, less LineHeightEm, times 100. The check keeps a size of zero out
    // of the division.
    if (FontSize() > 0) SetLineSpacing((height / FontSize() - Font::LineHeightEm) * 100);
}

void Text::SetAutoSize(float min, float max) {
    SetAutoSize(true);
    Change(format_.fontSizeMin, min);
    Change(format_.fontSizeMax, max);
}

Vec2 Text::MeasureText(float width) const {
    TextFormat whole = format_;
    // An ellipsis would shorten the text, and the measure would be that of the rest.
    whole.overflow = TextOverflow::Overflow;
    const Rect bottomless{0, 0, width, std::numeric_limits<float>::max()};
    return TextLayout::Of(text_, *GetFont(), whole, bottomless).size;
}

Vec2 Text::PreferredSize() const {
    const Rect area = TextArea();
    // The difference of the two sizes is the margins. With 4 left and 6 right in a width of 100,
    // the text is measured at 90 and gets 10 back.
    return MeasureText(area.width) + (LocalRect().Size() - area.Size());
}

const TextLayout& Text::Shown() {
    // The rectangle can change without any setter of this class being called, so the area is
    // compared as well.
    if (const Rect area = TextArea(); layoutStale_ || area != layoutArea_) {
        layout_ = TextLayout::Of(text_, *GetFont(), format_, area);
        layoutArea_ = area;
        layoutStale_ = false;
    }
    return layout_;
}

Rect Text::TextArea() const {
    return Rect::FromCorners(LocalRect().Min() + Vec2(margin_[0], margin_[1]),
                             LocalRect().Max() - Vec2(margin_[2], margin_[3]));
}

void Text::ReadFields(Fields& fields) {
    Graphic::ReadFields(fields);
    fields.Read("text", text_);
    if (std::string address; fields.Read("font", address)) font_ = Font::At(address);
    ReadFormat(fields, format_);
    fields.Read("margin", margin_);
    material_ = TextMaterial::Outlined(fields.Get("outlineColor", Color::Black),
                                       fields.Get("outlineWidth", 0.0f));
    // The fields above are written directly, past Change, so nothing else here marks the layout.
    layoutStale_ = true;
}

// The glyphs are kept apart, by weight; the mesh only tells the canvas where they are.
void Text::PopulateMesh(UIMesh& mesh) {
    glyphs_.Build(Shown(), *GetFont(), material_, GetColor());
    // The quad spans the glyphs, not the rectangle, so text that runs over is covered too.
    if (const Rect bounds = glyphs_.Bounds(); !bounds.Empty()) mesh.AddQuad(bounds, GetColor());
}

void Text::Draw(DrawList& list, const GraphicPass& pass) {
    glyphs_.Draw(list, pass.transform, pass.tint);
}

}  // namespace velmoria
