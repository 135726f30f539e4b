// Shows a progress by the length of an image, or by how far it is filled.
#pragma once

#include "engine/ui/Image.h"

namespace velmoria {

class PeloraProgressBar : public Component {
public:
    enum class Mode { Horizontal, Vertical, Filled };

    /// Held within 0 to 1.
    void SetProgress(float value);
    /// What a template leaves out of the bar's measures is taken from the bar's node.
    void ReadFields(Fields& fields) override;

    Mode mode = Mode::Horizontal;
    /// Grow from the right or the top, or fill the other way.
    bool reverse = false;
    /// The length, or the fill, at progress 1.
    float totalLength = 1;
    float progress = 0.1f;
    Ref<Image> barSprite;
    /// The full bar as the template places it.
    Vec2 originalPosition{0};
    Vec2 originalPivot{0.5f};
    Vec2 originalSize{0};
    /// Where a straight fill starts, 0 to 1.
    float fillStart = 0;

protected:
    void OnEnable() override { SetProgress(progress); }

private:
    int Axis() const { return mode == Mode::Vertical ? 1 : 0; }
    void Fill(float amount) const;
    void Stretch(float length) const;
};

}  // namespace velmoria
