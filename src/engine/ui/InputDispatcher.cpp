/*
 * Routes input events to handler components on nodes. A pointer event is hit-tested, updates the
 * hover chain, and then starts, drags or ends that pointer's press. Wheel input goes to what lies
 * under it, while text and keys go to the focused node. Each pointer has its own entry, so several
 * fingers can press and drag at once, but they share one focus.
 */
#include "engine/ui/InputDispatcher.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"

namespace velmoria {
namespace {

/// In canvas units: a finger that wobbles less than this still taps.
constexpr float DragThreshold = 12;

template <class Handler>
Handler* AsHandler(Component& component) {
    // Handler interfaces do not derive from Component, so a run-time cross-cast has to find them.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest node, from `node` upwards, that handles this kind of event.
template <class Handler>
Node* Nearest(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (AsHandler<Handler>(*component)) return node;
        }
    }
    return nullptr;
}

/// A node that is on its way out hears nothing more, so two taps in one frame act once.
template <class Handler, class... Parameters, class... Arguments>
void Send(const Ref<Node>& node, void (Handler::*method)(Parameters...), const Arguments&... with) {
    if (!node || node->IsDoomed()) return;
    // By index: a handler may add components.
    for (std::size_t i = 0, count = node->Components().size(); i < count; ++i) {
        // The count was taken beforehand, so a component that a handler adds misses this event.
        if (auto* handler = AsHandler<Handler>(*node->Components()[i])) {
            Guarded([&] { (handler->*method)(with...); });
        }
    }
}

Node* NodeAt(Vec2 screenPoint) {
    const Graphic* graphic = Canvases::Current().HitTest(screenPoint);
    return graphic ? &graphic->GetNode() : nullptr;
}

}  // namespace

InputDispatcher& InputDispatcher::Current() {
    return PerRun<InputDispatcher>();
}

void InputDispatcher::Dispatch(const InputEvent& event) {
    std::visit([this](const auto& input) { Handle(input); }, event);
}

void InputDispatcher::SetFocus(Node* node) {
    if (focus_ == node) return;
    // By the time the old node hears of its loss, focus_ already holds the new one.
    Send(std::exchange(focus_, node), &KeyboardHandler::OnFocus, false);
    Send(focus_, &KeyboardHandler::OnFocus, true);
}

void InputDispatcher::Handle(const PointerInput& input) {
    using Phase = PointerInput::Phase;
    // A new pointer starts at the event's own position, so its first delta is zero.
    Pointer& pointer = pointers_.try_emplace(input.id, Pointer{input.position}).first->second;
    const Vec2 delta = input.position - std::exchange(pointer.position, input.position);
    const PointerEvent event{input.id, input.position, delta};
    // A cancelled pointer hits nothing, which empties its hover chain and keeps its press from
    // clicking.
    Node* hit = input.phase == Phase::Cancel ? nullptr : NodeAt(input.position);

    Hover(pointer, hit, event);
    if (input.phase == Phase::Down) {
        EndPress(pointer, nullptr, event);  // In case a release was lost.
        pointer.press = BeginPress(hit, event);
        return;
    }
    // This also runs for a release that moved, which can thus still turn a tap into a drag.
    if (input.phase != Phase::Cancel && delta != Vec2(0)) Drag(pointer.press, event);
    if (input.phase == Phase::Move) return;

    EndPress(pointer, hit, event);
    // The mouse goes on hovering after a release, but a lifted finger leaves every node and loses
    // its entry.
    if (input.id == PointerInput::Mouse) return;
    Hover(pointer, nullptr, event);
    pointers_.erase(input.id);
}

void InputDispatcher::Handle(const WheelInput& input) {
    Send(Nearest<WheelHandler>(NodeAt(input.position)), &WheelHandler::OnWheel, input.notches);
}

void InputDispatcher::Handle(const TextInput& input) {
    Send(focus_, &KeyboardHandler::OnText, input.text);
}

void InputDispatcher::Handle(KeyInput key) {
    Send(focus_, &KeyboardHandler::OnKey, key);
}

void InputDispatcher::Hover(Pointer& pointer, Node* hit, const PointerEvent& event) {
    std::vector<Ref<Node>> now;
    for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
    // When the pointer goes from a node to its sibling, the parent is in both lists and hears
    // nothing.
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(now, node) == 0) Send(node, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<Node>& node : now) {
        if (std::ranges::count(before, node) == 0) Send(node, &HoverHandler::OnPointerEnter, event);
    }
}

InputDispatcher::Press InputDispatcher::BeginPress(Node* hit, const PointerEvent& event) {
    Press press{.origin = event.position,
                .pressed = Nearest<PressHandler>(hit),
                .clicked = Nearest<ClickHandler>(hit),
                .dragged = Nearest<DragHandler>(hit)};
    // Without a keyboard handler at or above the hit this passes null, which clears the focus.
    SetFocus(Nearest<KeyboardHandler>(hit));
    Send(press.pressed, &PressHandler::OnPointerDown, event);
    Send(press.dragged, &DragHandler::OnGrab);
    return press;
}

void InputDispatcher::Drag(Press& press, PointerEvent event) {
    if (!press.dragged) return;
    if (!press.dragging) {
        // The first step makes up for the way that was not yet reported.
        event.delta = event.position - press.origin;
        // At a canvas scale of 2 the pointer must get 24 pixels away from where it went down.
        if (glm::length(event.delta) < DragThreshold * CanvasScaleAt(*press.dragged)) return;
        press.dragging = true;
        // The drag takes click and press away from other nodes, but a node that also handles the
        // drag keeps both.
        if (press.clicked != press.dragged) press.clicked = nullptr;
        if (press.pressed != press.dragged) {
            Send(std::exchange(press.pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        Send(press.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(press.dragged, &DragHandler::OnDrag, event);
}

void InputDispatcher::EndPress(Pointer& pointer, Node* hit, const PointerEvent& event) {
    const Press press = std::exchange(pointer.press, {});
    Send(press.pressed, &PressHandler::OnPointerUp, event);
    // Searching upwards from the release lets it land on a child of the clicked node and still
    // count.
    if (press.clicked == Nearest<ClickHandler>(hit)) {
        Send(press.clicked, &ClickHandler::OnPointerClick, event);
    }
    if (press.dragging) Send(press.dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace velmoria
