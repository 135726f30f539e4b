// A label. Unless told otherwise it is centred, reads colour and bold tags, does not wrap, and lets
// its text run past its rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/text/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace velmoria {

class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    /// Like all the setters, costs nothing when the value is the same.
    void SetText(std::string text) { Change(text_, std::move(text)); }

    const std::shared_ptr<Font>& GetFont() const;
    /// Null stands for the default font.
    void SetFont(std::shared_ptr<Font> font) { Change(font_, std::move(font)); }

    const TextFormat& Format() const { return format_; }
    float FontSize() const { return format_.fontSize; }
    void SetFontSize(float size) { Change(format_.fontSize, size); }
    void SetAlignment(TextAlignment alignment) { Change(format_.alignment, alignment); }
    void SetWordWrap(bool wrap) { Change(format_.wordWrap, wrap); }
    void SetOverflow(TextOverflow overflow) { Change(format_.overflow, overflow); }
    void SetRichText(bool richText) { Change(format_.richText, richText); }
    void SetTagColors(bool obeyed) { Change(format_.tagColors, obeyed); }
    /// Added between lines, in hundredths of the font size.
    void SetLineSpacing(float spacing) { Change(format_.lineSpacing, spacing); }
    /// Sets the line spacing at which, at the present font size, one line is `height` high.
    void SetLineHeight(float height);
    void SetAutoSize(bool autoSize) { Change(format_.autoSize, autoSize); }
    /// Turns automatic sizing on, between these font sizes.
    void SetAutoSize(float min, float max);

    /// Kept free inside the rectangle: left, bottom, right, top.
    void SetMargin(Vec4 margin) { Change(margin_, margin); }

    /// Outline and dilation. The default value has neither.
    const TextMaterial& Material() const { return material_; }
    void SetMaterial(const TextMaterial& material) { Change(material_, material); }

    /// The size that the whole text needs, without the margins, when it may wrap at `width`.
    Vec2 MeasureText(float width) const;
    /// The size of the rectangle that just holds the text and the margins. A label that wraps
    /// keeps the lines it has.
    Vec2 PreferredSize() const;
    /// The text as it is shown now, in the node's space.
    const TextLayout& Shown();
    int LineCount() { return Shown().lineCount; }
    /// The rectangle less the margins.
    Rect TextArea() const;

    /// docs/content.md lists the fields.
    void ReadFields(Fields& fields) override;

protected:
    void PopulateMesh(UIMesh& mesh) override;
    void Draw(DrawList& list, const GraphicPass& pass) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        layoutStale_ = true;
        SetMeshDirty();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    TextFormat format_;
    Vec4 margin_{0};
    TextMaterial material_;

    bool layoutStale_ = true;
    Rect layoutArea_;
    TextLayout layout_;
    TextMesh glyphs_;
};

}  // namespace velmoria
