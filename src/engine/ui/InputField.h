// One line of text that the player types. Its label shows the part around the caret.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace velmoria {

class Text;

class InputField : public Selectable, public KeyboardHandler {
public:
    std::string GetText() const;
    void SetText(std::string_view text);

    void OnPointerDown(const PointerEvent& event) override;
    void OnFocus(bool focused) override;
    void OnText(std::string_view typed) override;
    void OnKey(KeyInput key) override;

    /// Fields: "label", "placeholder", "characterLimit", "text".
    void ReadFields(Fields& fields) override;

    Ref<Text> label;
    /// Optional: shown while there is no text.
    Ref<Node> placeholder;
    /// 0 for none.
    int characterLimit = 0;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Insert(std::string_view text);
    void MoveCaret(std::size_t to);
    float Width(std::size_t begin, std::size_t end) const;
    void ShowText();
    void ShowCaret();

    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t firstShown_ = 0;
    bool focused_ = false;
    double caretMoved_ = 0;
    Ref<Node> caretNode_;
};

}  // namespace velmoria
