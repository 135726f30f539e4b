#include "engine/render/Shader.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "base/Log.h"

namespace velmoria {
namespace {

// Matches the values that MeshBatcher sets.
constexpr std::string_view CommonPrelude = R"(
uniform vec4 uValues[5];
uniform sampler2D _MainTex;
#define ToCamera uValues[3].xyz
#define ToLight uValues[4].xyz
)";

// Matches MeshVertex and the instances of MeshBatcher.
constexpr std::string_view VertexPrelude = R"(
#define VERTEX
#define between out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aGloss;
layout(location = 5) in mat3x4 aToWorld;
vec3 WorldPosition() { return vec4(aPosition, 1.0) * aToWorld; }
vec3 WorldNormal() {
    vec3 x = aToWorld[0].xyz, y = aToWorld[1].xyz, z = aToWorld[2].xyz;
    return normalize(aNormal * mat3(cross(y, z), cross(z, x), cross(x, y)));
}
vec4 ToClip(vec3 world) {
    return vec4(vec4(world, 1.0) * mat3x4(uValues[0], uValues[1], uValues[2]), 1.0);
}
vec3 SurfaceColor(vec4 tint, vec4 st) {
    vec3 paint = textureLod(_MainTex, aUv * st.xy + st.zw, 0.0).rgb * tint.rgb;
    return mix(aColor.rgb, paint, aColor.a);
}
)";
// The mat3x4 at location 5 has three columns and takes 5, 6 and 7.
constexpr int FirstValueLocation = 8;

constexpr std::string_view FragmentPrelude = R"(
#define between in
out vec4 result;
)";

Shader::Pass ReadPass(std::istream& words) {
    Shader::Pass pass;
    // A pass without options is solid: it writes depth and hides back faces.
    pass.state = {.depth = DrawState::Depth::TestAndWrite, .cull = DrawState::Cull::Back};
    if (!(words >> pass.tag)) Fail("A pass needs a tag.");
    for (std::string option; words >> option;) {
        if (option == "blend") {
            pass.state.blend = true;
            // Blended surfaces are hidden by what is in front of them, but don't hide what is
            // drawn behind them later.
            pass.state.depth = DrawState::Depth::Test;
        } else if (option == "backfaces") {
            // Culls the front, so that only the back faces are drawn.
            pass.state.cull = DrawState::Cull::Front;
        } else {
            Fail("The pass {} has the unknown option {}.", pass.tag, option);
        }
    }
    return pass;
}

Shader::Value ReadValue(std::istream& words) {
    Shader::Value value;
    Vec4& fallback = value.fallback;
    if (!(words >> value.name >> fallback.x >> fallback.y >> fallback.z >> fallback.w)) {
        Fail("A value needs a name and four numbers.");
    }
    return value;
}

}  // namespace

Shader::Shader(const std::string& name, std::string_view source) {
    std::istringstream lines{std::string(source)};
    std::string inputs;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // Numbers in a shader have a decimal point, whatever the global locale uses.
        words.imbue(std::locale::classic());
        std::string directive;
        std::string kind;
        if (!(words >> directive >> kind) || directive != "#pragma") continue;
        if (kind == "pass") {
            passes_.push_back(ReadPass(words));
        } else if (kind == "value") {
            // Counted before the value is added: the first gets location 8, the second 9. Their
            // order in the source thus decides which input each one is.
            const std::size_t location = FirstValueLocation + values_.size();
            values_.push_back(ReadValue(words));
            inputs +=
                fmt::format("layout(location = {}) in vec4 {};\n", location, values_.back().name);
        }
    }
    if (passes_.empty()) Fail("A shader needs a pass.");
    if (values_.size() > MaxValues) Fail("A shader has at most {} values.", MaxValues);

    for (Pass& pass : passes_) {
        // A pass tagged Forward sees PASS_Forward defined. The #line makes GLSL errors count from
        // the top of the source, not of the preludes.
        const std::string body = fmt::format("#define PASS_{}\n#line 1\n{}", pass.tag, source);
        pass.program.name = fmt::format("{} ({})", name, pass.tag);
        // Only the vertex stage has the values as inputs; a fragment stage that needs one must get
        // it through a `between` variable.
        pass.program.vertex = fmt::format("{}{}{}{}", CommonPrelude, VertexPrelude, inputs, body);
        pass.program.fragment = fmt::format("{}{}{}", CommonPrelude, FragmentPrelude, body);
    }
}

// The first match wins if a tag is repeated. The pass belongs to the shader.
const Shader::Pass* Shader::FindPass(std::string_view tag) const {
    const auto pass = std::ranges::find(passes_, tag, &Pass::tag);
    return pass == passes_.end() ? nullptr : &*pass;
}

}  // namespace velmoria
