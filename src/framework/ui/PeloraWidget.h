// Keeps a converted node aligned with the edges or the centre of its parent, every frame.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

class PeloraWidget : public Component {
public:
    enum Align {
        Top = 1,
        VerticalCenter = 2,
        Bottom = 4,
        Left = 8,
        HorizontalCenter = 16,
        Right = 32,
    };

    void Apply();
    /// Unless a template gives "alignFlags", the distances that it gives are the ones that hold.
    void ReadFields(Fields& fields) override;

    int alignFlags = 0;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontalCenter = 0;
    float verticalCenter = 0;
    /// Whether a distance is in canvas units, and not a fraction of the parent's size.
    bool absLeft = true;
    bool absRight = true;
    bool absTop = true;
    bool absBottom = true;
    bool absHorizontalCenter = true;
    bool absVerticalCenter = true;

protected:
    void OnEnable() override { Apply(); }
    void OnRectChanged() override;
    void LateUpdate() override { Apply(); }

private:
    bool applying = false;
};

}  // namespace velmoria
