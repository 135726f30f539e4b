// How the fragments of a draw call meet what the target already holds.
#pragma once

#include <cstdint>
#include <optional>

namespace velmoria {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct DrawState {
    enum class Depth : std::uint8_t { Ignore, Test, TestAndWrite, Replace };
    enum class Cull : std::uint8_t { None, Back, Front };
    /// All but Ignore touch only pixels whose stencil value is `stencilLevel`.
    /// Raise and Lower change that value and leave the colour alone.
    enum class Stencil : std::uint8_t { Ignore, Test, Raise, Lower };

    bool blend = false;  ///< Premultiplied "over".
    Depth depth = Depth::Ignore;
    Cull cull = Cull::None;
    Stencil stencil = Stencil::Ignore;
    std::uint8_t stencilLevel = 0;
    std::optional<PixelRect> scissor{};

    bool operator==(const DrawState&) const = default;
};

}  // namespace velmoria
