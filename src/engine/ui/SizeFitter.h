// Gives its node the size that the grid layout on it prefers.
#pragma once

#include "engine/ui/Layout.h"

namespace velmoria {

class SizeFitter : public Layout {
public:
    void Arrange() override;
    void ReadFields(Fields& fields) override;

    bool fitWidth = false;
    bool fitHeight = true;
};

}  // namespace velmoria
