// Named values for shaders. A material has one, and so has each renderer, whose values win.
// Renderers that differ only in their numbers still share a draw call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"

namespace velmoria {

class Texture;

class PropertyBlock {
public:
    /// The texture that a shader samples, its tint, and its (scale x, scale y, offset x, offset y).
    static constexpr std::string_view MainTexture = "_MainTex";
    static constexpr std::string_view MainColor = "_Color";
    static constexpr std::string_view MainTextureST = "_MainTex_ST";

    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    void Clear();

    /// Null when it is not set.
    const Vec4* FindVector(std::string_view name) const;
    const Texture* FindTexture(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Vec4>> vectors_;
    std::vector<std::pair<std::string, std::shared_ptr<const Texture>>> textures_;
};

}  // namespace velmoria
