// An orthographic camera that looks along its node's z axis. While it is enabled and has a
// target, it draws the scene into that texture every frame, before the UI is drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Color.h"
#include "engine/render/Listed.h"
#include "engine/render/Ray.h"

namespace velmoria {

class RenderTexture;

class Camera : public Listed<Camera> {
public:
    static constexpr float Range = 100;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1); z is the distance ahead.
    Vec3 WorldToViewport(Vec3 world) const;
    Ray ViewportToRay(Vec2 viewport) const;
    Mat4 WorldToClip() const;
    bool Sees(int layer) const { return ((cullingMask >> layer) & 1) != 0; }

    void ReadFields(Fields& fields) override;

    /// Half the height of what is seen, in world units.
    float orthographicSize = 5;
    /// Width over height.
    float aspect = 1;
    /// One bit for each layer that is drawn.
    std::uint32_t cullingMask = ~0u;
    Color clearColor = Color::Clear;
    std::shared_ptr<RenderTexture> targetTexture;
};

}  // namespace velmoria
