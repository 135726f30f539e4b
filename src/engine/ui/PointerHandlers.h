// What a component derives from, besides Component, to hear of pointers and keys. An event goes to
// the nearest node, from the graphic that was hit upwards, with an enabled handler of its kind, and
// there to all such handlers.
#pragma once

#include <string_view>

#include "base/Math.h"
#include "engine/host/Input.h"

namespace velmoria {

/// Positions and distances are screen pixels, y up.
struct PointerEvent {
    int pointerId = PointerInput::Mouse;
    Vec2 position{0};
    /// The movement since the pointer's previous event.
    Vec2 delta{0};
};

/// The release goes to the node that was pressed, wherever it happens. A press also ends when it
/// turns into the drag of another node.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

/// A press and its release on the same node.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the other events, these reach every node from the graphic upwards.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

/// A drag begins once a pressed pointer has moved a little, and ends after the release.
class DragHandler {
public:
    /// A pointer went down that may turn into a drag.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// A press gives the node the keyboard, and a press anywhere else takes it away.
class KeyboardHandler {
public:
    virtual void OnFocus(bool focused) = 0;
    virtual void OnText(std::string_view typed) = 0;
    virtual void OnKey(KeyInput key) = 0;

protected:
    ~KeyboardHandler() = default;
};

}  // namespace velmoria
