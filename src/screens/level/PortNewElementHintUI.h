// The banner that introduces a new kind of bucket, opened with [its row of the guide table]. It
// slides in, and a tap sends it away. The level goes on behind it.
#pragma once

#include "framework/ui/BaseUI.h"

namespace velmoria {

class PortNewElementHintUI : public BaseUI {
public:
    void Init(const Args& list) override;
    void Hide();

private:
    void AwaitTap();

    bool closing = false;
};

}  // namespace velmoria
