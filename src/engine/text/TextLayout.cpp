/*
 * Sets a text in three stages that share `size_` and `lines_`: choose a size and break the lines
 * at it, shorten them for the ellipsis, then give each remaining character a pen position. Lines
 * are only index ranges into `text_`, so breaking again at another size costs no copying. The
 * ellipsis is written into `text_` itself, so no line may be broken again after that stage. y
 * grows upward, and the pen goes down from line to line.
 */
#include "engine/text/TextLayout.h"

#include <span>

#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

namespace velmoria {
namespace {

constexpr char32_t EllipsisMark = U'…';
constexpr float BoldSpacing = 0.02f;
// A box made to measure must hold its text in spite of rounding.
constexpr float Slack = 0.01f;
constexpr int AutoSizeSteps = 7;

/// The characters from `begin` up to `end`.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Breaks one text into lines, at as many sizes as it is asked for.
class Typesetter {
public:
    Typesetter(std::string_view text, Font& font, const TextFormat& format, Rect box)
        : font_(font), format_(format), box_(box), text_(ReadCharacters(text, format.richText)) {
        if (format.tagColors) return;
        for (StyledCharacter& character : text_) character.color.reset();
    }

    TextLayout Run() {
        // The search leaves the lines of its last trial behind, which may have been too large, so
        // they are broken anew at the size chosen.
        SetAt(format_.autoSize ? LargestSizeThatFits() : format_.fontSize);
        const bool cuts = format_.overflow == TextOverflow::Ellipsis;
        const bool linesDropped = cuts && DropLinesBelowBox();
        for (Line& line : lines_) {
            // The last line kept gets the mark even if it fits, to show that text is missing after
            // it.
            const bool precedesDropped = linesDropped && &line == &lines_.back();
            if (precedesDropped || (cuts && !FitsWidth(Width(line)))) EndWithEllipsis(line);
        }
        return Place();
    }

private:
    float Advance(const StyledCharacter& character) const {
        return (font_.Advance(character.code) + (character.bold ? BoldSpacing : 0)) * size_;
    }

    float Width(Line line) const {
        float width = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) width += Advance(text_[i]);
        return width;
    }

    // At size 30, a line spacing of 20 adds 6 units.
    float LinePitch() const { return size_ * (Font::LineHeightEm + format_.lineSpacing / 100); }

    float Height() const {
        if (lines_.empty()) return 0;
        return size_ * Font::LineHeightEm + LinePitch() * static_cast<float>(lines_.size() - 1);
    }

    bool FitsWidth(float width) const { return width <= box_.width + Slack; }
    bool FitsHeight() const { return Height() <= box_.height + Slack; }

    bool FitsAt(float size) {
        SetAt(size);
        // One line needs room for its characters only, not for the air between lines.
        return (lines_.size() == 1 ? size <= box_.height : FitsHeight()) &&
               std::ranges::all_of(lines_, [&](Line line) { return FitsWidth(Width(line)); });
    }

    float LargestSizeThatFits() {
        float tooLarge = format_.fontSizeMax;
        if (FitsAt(tooLarge)) return tooLarge;
        // Assumed to fit, not tried: when even this size is too large, the halving closes in on it
        // and it is returned unchanged.
        float fitting = std::min(format_.fontSizeMin, tooLarge);
        // Seven halvings narrow a range of 18 to 72 down to 54 / 128, about 0.42.
        for (int step = 0; step < AutoSizeSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (FitsAt(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    void SetAt(float size) {
        size_ = std::max(size, 0.0f);
        lines_.clear();
        for (std::size_t begin = 0; begin < text_.size();) {
            const std::size_t end = EndOfLine(begin);
            const bool ended = end < text_.size() && text_[end].code == '\n';
            lines_.push_back({begin, end});
            // Spaces at the very end of the text stay and count towards the width; before a break
            // they are dropped.
            if (end < text_.size()) DropTrailingSpaces(lines_.back());
            // Goes on from the unshortened end, past the line end if there is one. So "a\n" is one
            // line and "a\n\n" two, the second empty.
            begin = ended ? end + 1 : end;
        }
    }

    std::size_t EndOfLine(std::size_t begin) const {
        std::size_t lastBreak = begin;
        float width = 0;
        std::size_t i = begin;
        for (; i < text_.size() && text_[i].code != '\n'; ++i) {
            if (!format_.wordWrap) continue;
            if (i > begin && CanBreakBetween(text_[i - 1].code, text_[i].code)) lastBreak = i;
            width += Advance(text_[i]);
            // A line takes at least one character, however narrow the box, or `SetAt` would never
            // get on. Spaces may run past the edge, so the break waits for the next character that
            // is not one.
            if (i > begin && !FitsWidth(width) && !IsBreakingSpace(text_[i].code)) {
                return lastBreak > begin ? lastBreak : BreakInsideWord(begin, i);
            }
        }
        return i;
    }

    /// For a word longer than the line, whose character `first` is the first that does not fit.
    std::size_t BreakInsideWord(std::size_t begin, std::size_t first) const {
        // Steps back so that closing punctuation is not left to start the next line: if the full
        // stop of "abc." does not fit, the break comes before the "c".
        for (std::size_t i = first; i > begin; --i) {
            if (!IsClosingPunctuation(text_[i].code)) return i;
        }
        while (first < text_.size() && IsClosingPunctuation(text_[first].code)) ++first;
        return first;
    }

    void DropTrailingSpaces(Line& line) const {
        while (line.end > line.begin && IsBreakingSpace(text_[line.end - 1].code)) --line.end;
    }

    bool DropLinesBelowBox() {
        const std::size_t count = lines_.size();
        while (lines_.size() > 1 && !FitsHeight()) lines_.pop_back();
        return lines_.size() < count;
    }

    /// The mark overwrites the first character that is cut off; there always is one.
    void EndWithEllipsis(Line& line) {
        StyledCharacter mark = text_[std::max(line.end, line.begin + 1) - 1];
        mark.code = EllipsisMark;
        float width = Width(line) + Advance(mark);
        while (line.end > line.begin && !FitsWidth(width)) width -= Advance(text_[--line.end]);
        DropTrailingSpaces(line);
        text_[line.end++] = mark;
    }

    TextLayout Place() const {
        // Relies on the enumeration listing three columns per row: BottomLeft is 6, so column 0
        // and row 2, which gives (0, 1), all the free height above the text.
        const int alignment = static_cast<int>(format_.alignment);
        const int column = alignment % 3;
        const int row = alignment / 3;
        const Vec2 fromTopLeft = Vec2(column, row) / 2.0f;

        TextLayout layout{.fontSize = size_, .lineCount = static_cast<int>(lines_.size())};
        layout.size.y = Height();
        layout.characters.reserve(text_.size());
        const float top = box_.Max().y - (box_.height - layout.size.y) * fromTopLeft.y;
        Vec2 pen(0, top - size_ * Font::AscentEm);
        for (const Line line : lines_) {
            const float width = Width(line);
            layout.size.x = std::max(layout.size.x, width);
            pen.x = box_.x + (box_.width - width) * fromTopLeft.x;
            for (const auto& character : std::span(text_).first(line.end).subspan(line.begin)) {
                layout.characters.push_back({character, pen});
                pen.x += Advance(character);
            }
            pen.y -= LinePitch();
        }
        return layout;
    }

    Font& font_;
    const TextFormat& format_;
    Rect box_;
    std::vector<StyledCharacter> text_;
    float size_ = 0;
    std::vector<Line> lines_;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, Font& font, const TextFormat& format, Rect box) {
    return Typesetter(text, font, format, box).Run();
}

}  // namespace velmoria
