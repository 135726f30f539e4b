/*
 * Draws its rectangle as one quad that shows the chosen part of a texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace velmoria {

void RawImage::SetUvRect(const Rect& uvRect) {
    if (uvRect_ == uvRect) return;
    uvRect_ = uvRect;
    SetMeshDirty();
}

void RawImage::ReadFields(Fields& fields) {
    Graphic::ReadFields(fields);
    // The field names a sprite, of which only the texture is taken; without it the present texture
    // stays.
    if (const auto sprite = fields.Get<AssetHandle<Sprite>>("texture")) texture_ = sprite->texture;
    if (Vec4 uv{}; fields.Read("uvRect", uv)) uvRect_ = {uv[0], uv[1], uv[2], uv[3]};
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    if (!LocalRect().Empty()) mesh.AddQuad(LocalRect(), GetColor(), uvRect_);
}

}  // namespace velmoria
