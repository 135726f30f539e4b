// Asks for a number of stars, and passes it to the platform's rating prompt.
#pragma once

#include <vector>

#include "framework/ui/BaseUI.h"
#include "framework/ui/IButton.h"

namespace velmoria::legacy {

class PanelRateBox : public BaseUI {
public:
    void ReadFields(Fields& fields) override;

protected:
    void Awake() override;

private:
    void Submit();
    void Cancel();
    void Choose(int stars);
    void DrawStars();

    Ref<IButton> btnSubmit;
    Ref<IButton> btnCancel;
    /// The first child of each is its lit star.
    std::vector<Ref<IButton>> btnStars;
    int starNum = 5;
};

}  // namespace velmoria::legacy
