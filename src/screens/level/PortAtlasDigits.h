// Draws a number with the ten glyphs of the combo atlas, in place of its node's label.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velmoria {

class RawImage;

class PortAtlasDigits : public Component {
public:
    /// Any character but a digit leaves a gap.
    void SetValue(std::string text);
    /// Does nothing until the atlas has loaded.
    void Render();

protected:
    void Awake() override;

private:
    /// The font size at which a glyph has its size in the atlas.
    static constexpr float NaturalFontSize = 50;

    Task<> LoadAtlas();
    RawImage& ImageAt(std::size_t index);

    std::vector<Ref<RawImage>> images;
    AssetHandle<Sprite> atlas;
    std::string value;
    float fontSize = NaturalFontSize;
};

}  // namespace velmoria
