// A shader with its values: what a ".mat" file loads as. docs/content.md describes the file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "engine/render/PropertyBlock.h"

namespace velmoria {

class Json;
class Shader;

enum class RenderQueue : std::uint8_t { Opaque, Transparent };

/// A smooth line along the contour of a mesh. It also hides the steps of the mesh's own edge.
struct Ink {
    /// How far it reaches beyond the contour, in world units.
    float width = 0;
    Color color = Color::Black;
    /// How much of the surface's colour, deepened, multiplies `color`, from 0 to 1.
    float tint = 0;
    /// How far it is drawn in front of the contour; behind it, only the outermost contour shows.
    float lift = 0;
};

class Material : public Object {
public:
    Material(const Json& description, std::string_view address);

    /// The main texture's (scale x, scale y, offset x, offset y).
    Vec4 MainTextureST() const;

    /// The file's name up to its first dot.
    std::string name;
    std::shared_ptr<const Shader> shader;
    RenderQueue queue = RenderQueue::Opaque;
    PropertyBlock properties;
    /// Drawn behind all inks, and usually behind the mesh too.
    std::optional<Ink> halo;
    std::optional<Ink> ink;
};

}  // namespace velmoria
