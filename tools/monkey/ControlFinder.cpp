/*
 * Picks a control by lottery and proves that a touch would land on it. Choose collects the active
 * nodes that handle clicks or drags, orders them by a random reluctance that grows with past
 * touches, and returns the first for which PointOn finds a point. Touches are counted by name, so
 * controls that share a name share a count.
 */
#include "monkey/ControlFinder.h"

#include <algorithm>
#include <vector>

#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/ui/BaseUI.h"

namespace velmoria {
namespace {

/// A backdrop's centre lies under its card, so other points are tried too.
constexpr int PointsTried = 3;

struct Candidate {
    const Node* node;
    std::string name;
    float reluctance;
};

std::string NameOf(const Node& control) {
    const BaseUI* view = control.GetInParent<BaseUI>();
    return (view ? view->GetNode().name : "") + "/" + control.name;
}

}  // namespace

std::optional<Control> ControlFinder::Choose() {
    std::vector<Candidate> candidates;
    for (Node& root : Scene::Current().Roots()) {
        root.Visit([&](const Node& node) {
            if (!node.ActiveInHierarchy()) return;
            if (!node.Get<ClickHandler>() && !node.Get<DragHandler>()) return;
            const std::string name = NameOf(node);
            // An untouched control draws from 0 to 1, one touched four times from 0 to 5, so the
            // latter usually comes later but can still win.
            const auto touches = static_cast<float>(touches_[name]);
            candidates.push_back({&node, name, random_.Range(0, 1 + touches)});
        });
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::reluctance);
    for (const auto& [node, name, reluctance] : candidates) {
        const std::optional<Vec2> point = PointOn(*node);
        if (!point) continue;
        ++touches_[name];
        return Control{name, *point, node->Get<DragHandler>() != nullptr};
    }
    return std::nullopt;
}

std::optional<Vec2> ControlFinder::PointOn(const Node& control) {
    const Rect area = control.rect.World();
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
    Vec2 point = area.Center();
    for (int i = 0; i < PointsTried; ++i) {
        // The hit may be a child of the control, but a graphic from elsewhere means that something
        // covers this point.
        const Graphic* hit = screen.Contains(point) ? Canvases::Current().HitTest(point) : nullptr;
        if (hit && hit->GetNode().IsWithin(control)) return point;
        point = area.Center() +
                area.Size() * Vec2{random_.NextFloat() - 0.5f, random_.NextFloat() - 0.5f};
    }
    return std::nullopt;
}

}  // namespace velmoria
