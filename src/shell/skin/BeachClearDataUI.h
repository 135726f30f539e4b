// Asks before all progress is cleared, clears it, and then offers only to quit. The cloud archive
// goes too, but only when the account that is signed in owns the save. Template field: "font".
#pragma once

#include "framework/ui/BaseUI.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

class BeachClearDataUI : public BaseUI {
public:
    static constexpr const char* Address =
        "Assets/Addressables/Interface/PanelClearDataConfirm.prefab";

    /// Makes sure that the UI manager knows the view.
    static void EnsureRoute();

    void Init(const Args& list) override;
    void ReadFields(Fields& fields) override;

    /// Does nothing once the clearing has begun.
    void Cancel();
    /// Clears the data; after that, quits.
    void Confirm();
    static void ExitGame();

private:
    void ShowOutcome(bool cloudRemains);

    BeachUI::FontPtr font;
    Ref<Button> cancel;
    Ref<Button> confirm;
    Ref<Button> close;
    Ref<Text> message;
    bool clearing = false;
    bool completed = false;
};

}  // namespace velmoria
