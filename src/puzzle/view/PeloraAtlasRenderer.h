// Shows one named frame of an atlas on a set of renderers through their per-renderer values, so
// that one material serves every colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace velmoria {

class MeshRenderer;
class Texture;

struct AtlasFrame {
    std::string name;
    Rect uv;
};

class PeloraAtlasRenderer : public Component {
public:
    /// An unknown name changes nothing.
    void SetTexture(std::string_view name);
    void SetTintColor(Color color);

    void ReadFields(Fields& fields) override;

    std::shared_ptr<const Texture> texture;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    std::vector<AtlasFrame> frames;
    std::string currentTextureName;
    Color tintColor = Color::White;

protected:
    void Start() override;

private:
    const AtlasFrame* FindFrame(std::string_view name) const;
    void Apply(const Rect& uv);
};

}  // namespace velmoria
