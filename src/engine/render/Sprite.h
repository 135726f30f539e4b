// A whole texture as the UI shows it.
#pragma once

#include <memory>

#include "base/Math.h"
#include "engine/render/Texture.h"

namespace velmoria {

struct Sprite {
    /// Pictures are baked at twice the size shown, so that they stay sharp on dense displays.
    static constexpr float TexelsPerUnit = 2;

    /// The natural size, in canvas units.
    Vec2 Size() const { return Vec2(texture->Width(), texture->Height()) / TexelsPerUnit; }

    std::shared_ptr<Texture> texture;
    /// The margins that keep their size when the sprite is sliced, in canvas units:
    /// left, bottom, right, top.
    Vec4 border{0};
};

}  // namespace velmoria
