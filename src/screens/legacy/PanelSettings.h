// The earlier settings view: three switches, the version, and a field for redeem codes.
#pragma once

#include <string>

#include "framework/ui/BaseUI.h"
#include "framework/ui/IButton.h"
#include "screens/legacy/Records.h"

namespace velmoria {

class InputField;
class Slider;
class Text;
class Toggle;

namespace legacy {

class PanelSettings : public BaseUI {
public:
    /// The choices are English, Simplified and Traditional Chinese, Japanese and Korean, from 0.
    /// Anything else counts as English.
    static void ChooseLanguage(int choice);
    static int LanguageChoice();
    /// Goes to the level typed into the level field, if that is an integer.
    void SkipToLevel();

    void ReadFields(Fields& fields) override;

protected:
    void Awake() override;

private:
    void ArrangeForOrigin();
    void Flip(BtnType type);
    void ShowSwitches();
    void Redeem();
    void OnRedeemed(const std::string& answer);
    void Close();

    Ref<IButton> btnClose;
    /// Each switch has the children "on" and "off".
    Ref<IButton> btnSFX;
    Ref<IButton> btnMusic;
    Ref<IButton> btnShake;
    Ref<Slider> _Slider;
    Ref<IButton> btnBack;
    Ref<IButton> btnRestart;
    Ref<Node> panelRtf;
    /// The level field.
    Ref<InputField> _InputField;
    /// The version label.
    Ref<Text> _Text;
    Ref<InputField> _exchangeField;
    Ref<IButton> btnExchange;
    Ref<Toggle> toggleFly;
    Ref<Toggle> toggleNearest;
    Ref<IButton> btnClear;
};

}  // namespace legacy
}  // namespace velmoria
