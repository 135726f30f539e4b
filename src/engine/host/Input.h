// What the player did, as the window reports it. Positions are screen pixels, y up.
#pragma once

#include <string>
#include <variant>

#include "base/Math.h"

namespace velmoria {

/// A finger, or the mouse acting as one. Only the mouse moves while it is not down.
struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel };
    static constexpr int Mouse = -1;

    Phase phase = Phase::Move;
    int id = Mouse;  ///< Fingers count from 0.
    Vec2 position{0};
};

struct WheelInput {
    Vec2 position{0};
    Vec2 notches{0};  ///< y is positive when the wheel turns away from the player.
};

/// Text typed while Screen::WantsText is set, as UTF-8.
struct TextInput {
    std::string text;
};

enum class KeyInput { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

using InputEvent = std::variant<PointerInput, WheelInput, TextInput, KeyInput>;

}  // namespace velmoria
