// The surface that the game is shown on, in device pixels with the origin at the bottom left.
#pragma once

#include "base/Math.h"

namespace velmoria {

class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// The part of the screen that no notch or system bar covers.
    static Rect SafeArea();

    /// For the window. The insets are the heights covered at the top and at the bottom.
    static void SetSize(int width, int height);
    static void SetInsets(int top, int bottom);

    /// Whether the player is typing. A phone shows its keyboard for as long as this is set.
    static bool WantsText();
    static void SetWantsText(bool wanted);
};

}  // namespace velmoria
