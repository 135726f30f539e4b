// How a mesh is drawn: one GLSL program for each tagged pass, all from one source.
// docs/content.md describes the source and what it may use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Gpu.h"

namespace velmoria {

class Shader {
public:
    /// The pass that cameras draw by themselves. Others are drawn by a `RenderPassFeature`.
    static constexpr std::string_view ForwardTag = "Forward";
    /// A pass leaves its mesh where it is, unless the shader has this value: then it may lay the
    /// mesh flat, along the light, at that height.
    static constexpr std::string_view GroundValue = "_Ground";
    static constexpr std::size_t MaxValues = 4;

    struct Pass {
        std::string tag;
        DrawState state;
        GpuProgram program;
    };

    /// A number that each renderer may set for itself.
    struct Value {
        std::string name;
        Vec4 fallback{};
    };

    /// Throws when a pragma of `source` is malformed. GLSL errors are logged on first use.
    Shader(const std::string& name, std::string_view source);

    const Pass* FindPass(std::string_view tag) const;
    const std::vector<Pass>& Passes() const { return passes_; }
    const std::vector<Value>& Values() const { return values_; }

private:
    std::vector<Pass> passes_;
    std::vector<Value> values_;
};

}  // namespace velmoria
