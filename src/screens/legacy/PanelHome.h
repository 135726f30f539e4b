// The earlier home view: three buttons that open other views.
#pragma once

#include "framework/ui/BaseUI.h"
#include "framework/ui/IButton.h"

namespace velmoria::legacy {

class PanelHome : public BaseUI {
public:
    void ReadFields(Fields& fields) override;

protected:
    void Awake() override;

private:
    Ref<IButton> btnRank;
    Ref<IButton> btnSettings;
    Ref<IButton> btnRate;
};

}  // namespace velmoria::legacy
