/*
 * Picks a frame by name and writes its rectangle, the atlas texture and the tint to the renderers.
 * ReadFields fills the members without applying them; Start does that, and later calls to
 * SetTexture or SetTintColor go through the same Apply.
 */
#include "puzzle/view/PeloraAtlasRenderer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace velmoria {

void PeloraAtlasRenderer::SetTexture(std::string_view name) {
    const AtlasFrame* frame = FindFrame(name);
    if (!frame) return;
    currentTextureName = frame->name;
    Apply(frame->uv);
}

// The current frame is looked up again because Apply writes all three values together. With no
// such frame the whole texture is shown.
void PeloraAtlasRenderer::SetTintColor(Color color) {
    tintColor = color;
    const AtlasFrame* frame = FindFrame(currentTextureName);
    Apply(frame ? frame->uv : Rect{0, 0, 1, 1});
}

void PeloraAtlasRenderer::ReadFields(Fields& fields) {
    if (const auto atlas = fields.Get<AssetHandle<Sprite>>("texture")) texture = atlas->texture;
    fields.Read("meshRenderers", meshRenderers);
    if (const Json* table = fields.Take("frames")) {
        Fields rectangles(*table);
        for (const Json::Member& frame : table->Members()) {
            const auto uv = rectangles.Get<Vec4>(frame.key);
            frames.push_back({frame.key, {uv[0], uv[1], uv[2], uv[3]}});
        }
    }
    fields.Read("currentTextureName", currentTextureName);
    fields.Read("tintColor", tintColor);
}

// A name that is set but not among the frames applies nothing here, not even the tint.
void PeloraAtlasRenderer::Start() {
    currentTextureName.empty() ? SetTintColor(tintColor) : SetTexture(currentTextureName);
}

const AtlasFrame* PeloraAtlasRenderer::FindFrame(std::string_view name) const {
    const auto frame = std::ranges::find(frames, name, &AtlasFrame::name);
    return frame == frames.end() ? nullptr : &*frame;
}

void PeloraAtlasRenderer::Apply(const Rect& uv) {
    // Scale comes first, then offset: a frame at (0.5, 0) that is 0.25 wide and 0.5 high gives
    // (0.25, 0.5, 0.5, 0).
    const Vec4 scaleAndOffset(uv.width, uv.height, uv.x, uv.y);
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (!renderer) continue;
        PropertyBlock& properties = renderer->properties;
        properties.SetTexture(PropertyBlock::MainTexture, texture);
        properties.SetColor(PropertyBlock::MainColor, tintColor);
        properties.SetVector(PropertyBlock::MainTextureST, scaleAndOffset);
        // A shader may know the same three values by these names.
        properties.SetTexture("_BaseMap", texture);
        properties.SetColor("_BaseColor", tintColor);
        properties.SetVector("_BaseMap_ST", scaleAndOffset);
    }
}

}  // namespace velmoria
