/*
 * Edits a line of text held as code points, so that caret and window positions count characters
 * rather than bytes. Input handlers change only the text, the caret and the focus; the late step
 * then derives from them what the label shows and where the caret stands. The text must be laid
 * out before the caret, because that step settles the first visible character from which the caret
 * is measured.
 */
#include "engine/ui/InputField.h"

#include "base/Utf8.h"
#include "engine/assets/Fields.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"

namespace velmoria {
namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1;

}  // namespace

std::string InputField::GetText() const {
    return Utf8::Encode(text_);
}

void InputField::SetText(std::string_view text) {
    text_.clear();
    caret_ = firstShown_ = 0;
    Insert(text);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The dispatcher sends no second OnFocus to a node that already has the keyboard, so a press
    // has to resume typing itself.
    OnFocus(true);  // Enter ends the typing without taking the keyboard from the node
    if (!focused_ || !label) return;
    float ahead = ScreenToLocal(label->GetNode(), event.position).x - label->TextArea().x;
    std::size_t at = std::min(firstShown_, text_.size());
    // The caret goes to the nearer side of a character. With widths of 10 and a press 17 in, 17 >
    // 5 leaves 7, 7 > 5 leaves -3, and the caret lands after the second.
    for (; at < text_.size() && ahead > Width(at, at + 1) / 2; ++at) ahead -= Width(at, at + 1);
    MoveCaret(at);
}

void InputField::OnFocus(bool focused) {
    focused = focused && IsInteractable();
    // The screen is told only of a change, so repeated calls do no harm.
    if (std::exchange(focused_, focused) != focused) Screen::SetWantsText(focused);
}

void InputField::OnText(std::string_view typed) {
    if (focused_) Insert(typed);
}

void InputField::OnKey(KeyInput key) {
    if (!focused_) return;
    switch (key) {
        case KeyInput::Backspace:
            if (caret_ == 0) return;
            text_.erase(caret_ - 1, 1);
            return MoveCaret(caret_ - 1);
        case KeyInput::Delete: text_.erase(caret_, 1); return;
        case KeyInput::Left: return MoveCaret(caret_ > 0 ? caret_ - 1 : 0);
        // Stepping past the end is fine here, as MoveCaret clamps.
        case KeyInput::Right: return MoveCaret(caret_ + 1);
        case KeyInput::Home: return MoveCaret(0);
        case KeyInput::End: return MoveCaret(text_.size());
        case KeyInput::Enter:
        case KeyInput::Escape: return OnFocus(false);
    }
}

void InputField::ReadFields(Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Read("label", label);
    fields.Read("placeholder", placeholder);
    fields.Read("characterLimit", characterLimit);
    text_ = Utf8::Decode(fields.Get<std::string>("text"));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    OnFocus(false);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    ShowText();
    ShowCaret();
}

void InputField::Insert(std::string_view text) {
    std::u32string added = Utf8::Decode(text);
    // Control characters go, line breaks and tabs among them, which keeps the text to one line.
    std::erase_if(added, [](char32_t character) { return character < ' '; });
    if (characterLimit > 0) {
        // With a limit of 10 and 8 characters present, 5 new ones are cut to their first 2. The
        // signed difference yields 0 when the text is already over the limit.
        added.resize(
            std::clamp<std::ptrdiff_t>(characterLimit - std::ssize(text_), 0, std::ssize(added)));
    }
    text_.insert(caret_, added);
    MoveCaret(caret_ + added.size());
}

void InputField::MoveCaret(std::size_t to) {
    caret_ = std::min(to, text_.size());
    // Restarting the blink keeps the caret lit while it moves.
    caretMoved_ = Time::UnscaledNow();
}

float InputField::Width(std::size_t begin, std::size_t end) const {
    float ems = 0;
    // Needs a label, so callers check for one first.
    for (std::size_t i = begin; i < end; ++i) ems += label->GetFont()->Advance(text_[i]);
    return ems * label->FontSize();
}

void InputField::ShowText() {
    const float room = label->TextArea().width;
    firstShown_ = std::min(firstShown_, caret_);
    // Drops characters on the left until the caret fits. With widths of 10, room for 35 and the
    // caret at 6, the excess goes 25, 15, 5, -5 and the window starts at 3.
    for (float over = Width(firstShown_, caret_) - room; over > 0 && firstShown_ < caret_;) {
        over -= Width(firstShown_, firstShown_ + 1);
        ++firstShown_;
    }
    while (firstShown_ > 0 && Width(firstShown_ - 1, text_.size()) <= room) --firstShown_;
    std::size_t end = caret_;
    while (end < text_.size() && Width(firstShown_, end + 1) <= room) ++end;

    // Typed markup must show as it is, and the caret's place is measured from the left edge.
    label->SetRichText(false);
    label->SetAlignment(TextAlignment::Left);
    label->SetText(Utf8::Encode(text_.substr(firstShown_, end - firstShown_)));
}

void InputField::ShowCaret() {
    if (!caretNode_) {
        caretNode_ = label->GetNode().AddChild("Caret");
        auto& image = caretNode_->Add<Image>();
        image.SetColor(label->GetColor());
        image.raycastTarget = false;
    }
    // Lit for the first half of each period: at 0.3 s yes, at 0.7 s no.
    const bool lit = std::fmod(Time::UnscaledNow() - caretMoved_, BlinkSeconds) < BlinkSeconds / 2;
    caretNode_->SetActive(focused_ && lit);
    const Rect area = label->TextArea();
    caretNode_->rect.SetSize({CaretWidth, label->FontSize()});
    caretNode_->transform.SetLocalPosition(
        {area.x + Width(firstShown_, caret_), area.Center().y, 0});
}

}  // namespace velmoria
