// A label in the 3D world, centred on its node in the local xy plane.
#pragma once

#include <string>

#include "engine/render/FlatRenderer.h"
#include "engine/text/TextMesh.h"

namespace velmoria {

class WorldText : public FlatRenderer {
public:
    /// "text", "fontSize" (world units), "color", "outlineColor" and "outlineWidth" (a fraction of
    /// the font size).
    void ReadFields(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    /// Costs nothing when the text is the same.
    void SetText(std::string text);

    void Draw(DrawList& list, const Mat4& localToWorld) override;

private:
    std::string text_;
    float fontSize_ = 1;
    Color color_ = Color::White;
    TextMaterial material_;
    TextMesh mesh_;
    bool stale_ = true;
};

}  // namespace velmoria
