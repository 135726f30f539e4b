/*
 * Holds the screen's measures and the typing flag in one per-run state, which the window writes
 * and the game reads through static methods.
 */
#include "engine/host/Screen.h"

#include <algorithm>

#include "base/PerRun.h"

namespace velmoria {
namespace {

struct ScreenState {
    // The window's design size, which stands until SetSize is called.
    int width = 750;
    int height = 1334;
    int topInset = 0;
    int bottomInset = 0;
    bool wantsText = false;
};

ScreenState& State() {
    return PerRun<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

Rect Screen::SafeArea() {
    const ScreenState& state = State();
    // With 1334 pixels and insets of 60 and 40, the area is 1234 high and starts at y = 40. Insets
    // larger than the screen give 0, not a negative height.
    const int height = std::max(0, state.height - state.topInset - state.bottomInset);
    return {0, static_cast<float>(state.bottomInset), static_cast<float>(state.width),
            static_cast<float>(height)};
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

void Screen::SetInsets(int top, int bottom) {
    State().topInset = top;
    State().bottomInset = bottom;
}

bool Screen::WantsText() {
    return State().wantsText;
}

void Screen::SetWantsText(bool wanted) {
    State().wantsText = wanted;
}

}  // namespace velmoria
