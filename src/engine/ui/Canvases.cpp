/*
 * Goes over the enabled canvases to fit, lay out, draw and hit-test them. Draw takes the order of
 * BackToFront forwards and HitTest takes it backwards, so what is painted last is hit first. Both
 * walk a canvas's nodes recursively and stop at a nested canvas, which has its own turn in that
 * order. Inherited makes up for this split by collecting what the groups above a canvas would have
 * passed down.
 */
#include "engine/ui/Canvases.h"

#include <algorithm>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/ScreenSpace.h"

namespace velmoria {
namespace {

/// Whether a walk of the hierarchy, parents first, meets `a` before `b`.
bool ComesBefore(const Node& a, const Node& b) {
    if (a.IsWithin(b)) return false;
    if (b.IsWithin(a)) return true;
    // Climbs from both nodes to the siblings just below their nearest common ancestor, whose order
    // decides: for root/x/a and root/y/b, x is compared with y. Without a common ancestor the
    // climb ends at the two topmost nodes.
    const Node* branchOfA = &a;
    while (branchOfA->Parent() && !b.IsWithin(*branchOfA->Parent())) {
        branchOfA = branchOfA->Parent();
    }
    const Node* branchOfB = &b;
    while (branchOfB->Parent() != branchOfA->Parent()) branchOfB = branchOfB->Parent();
    return branchOfA->SiblingIndex() < branchOfB->SiblingIndex();
}

/// What the canvas groups above a canvas do to it.
struct Inherited {
    explicit Inherited(const Canvas& canvas) {
        // Starts at the parent because DrawTree and HitTree apply the group on the canvas's own
        // node themselves. Two groups of alpha 0.5 above give 0.25.
        for (const Node* node = canvas.GetNode().Parent(); node; node = node->Parent()) {
            const CanvasGroup* group = UIComponents(*node).group;
            if (!group) continue;
            alpha *= Clamp01(group->alpha);
            blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
        }
    }

    float alpha = 1;
    bool blocksRaycasts = true;
};

void PushMask(Graphic& graphic, DrawList& list) {
    Triangles shape;
    Guarded([&] { shape = graphic.Mesh().View(); });
    // The push stays outside the guarded step because DrawTree pops a mask whatever became of the
    // mesh.
    list.PushMask(shape, graphic.MainTexture(), graphic.GetNode().transform.WorldMatrix());
}

void DrawTree(const Node& node, const Canvas& canvas, DrawList& list, Rect clip, float alpha) {
    if (!node.ActiveSelf()) return;
    const UIComponents ui(node);
    // A nested canvas is left for its own turn, where its sort order counts.
    if (ui.canvas && ui.canvas != &canvas) return;
    if (ui.group) alpha *= Clamp01(ui.group->alpha);
    const bool masks = ui.mask && ui.graphic;
    if (ui.rectMask) clip = clip.Intersection(node.rect.World());
    // Nothing below could show either. Leaving before the first push keeps pushes and pops in
    // pairs.
    if (alpha <= 0 || clip.Empty()) return;

    if (ui.rectMask) list.PushScissor(clip);
    // A mask's own graphic is drawn before its mask is pushed, so it is not cut by its own shape.
    if (ui.graphic && (!masks || ui.mask->showGraphic)) {
        Guarded([&] { ui.graphic->Render(list, clip, alpha); });
    }
    if (masks) PushMask(*ui.graphic, list);
    for (const Node& child : node.Children()) DrawTree(child, canvas, list, clip, alpha);
    // Pops run in the reverse order of the pushes: the mask went on after the scissor, so it comes
    // off first.
    if (masks) list.PopMask();
    if (ui.rectMask) list.PopScissor();
}

Graphic* HitTree(const Node& node, const Canvas& canvas, Vec2 point) {
    if (!node.ActiveSelf()) return nullptr;
    const UIComponents ui(node);
    if (ui.canvas && ui.canvas != &canvas) return nullptr;
    if (ui.group && !ui.group->blocksRaycasts) return nullptr;
    // Both kinds of mask limit pointers by the node's rectangle; the shape of a mask's graphic
    // plays no part.
    if ((ui.rectMask || ui.mask) && !ContainsScreenPoint(node, point)) return nullptr;

    // The last child is drawn on top, so it is asked first. The node's own graphic lies beneath
    // its children and comes after them.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Graphic* hit = HitTree(node.Child(i), canvas, point)) return hit;
    }
    const bool hit = ui.graphic && ui.graphic->raycastTarget && ContainsScreenPoint(node, point);
    return hit ? ui.graphic : nullptr;
}

}  // namespace

Canvases& Canvases::Current() {
    return PerRun<Canvases>();
}

// These two loop by index: whoever hears of a changed rectangle may enable or disable others.
void Canvases::FitToScreen() {
    for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->FitToScreen();
}

void Canvases::UpdateLayout() {
    // Fitting comes first because it may change the sizes that layouts work from.
    FitToScreen();
    for (std::size_t i = 0; i < layouts_.size(); ++i) layouts_[i]->Arrange();
}

void Canvases::Draw(DrawList& list) const {
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : BackToFront()) {
        DrawTree(canvas->GetNode(), *canvas, list, screen, Inherited(*canvas).alpha);
    }
}

Color Canvases::BackgroundColor() const {
    // This list is in the order of enabling, so "first" has nothing to do with sort order.
    for (const Canvas* canvas : canvases_) {
        if (canvas->camera) return canvas->camera->backgroundColor;
    }
    return Color::Black;
}

Graphic* Canvases::HitTest(Vec2 screenPoint) const {
    const std::vector<Canvas*> canvases = BackToFront();
    for (auto at = canvases.rbegin(); at != canvases.rend(); ++at) {
        const Canvas& canvas = **at;
        const auto* raycaster = canvas.GetNode().Get<PointerRaycaster>();
        // The raycaster must be on the canvas's own node; one on a canvas further up does not
        // serve a nested canvas.
        if (!raycaster || !raycaster->Enabled() || !Inherited(canvas).blocksRaycasts) continue;
        if (Graphic* hit = HitTree(canvas.GetNode(), canvas, screenPoint)) return hit;
    }
    return nullptr;
}

std::vector<Canvas*> Canvases::BackToFront() const {
    // Sorts a copy, since BackgroundColor depends on the order of the original.
    std::vector<Canvas*> sorted = canvases_;
    std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return ComesBefore(a->GetNode(), b->GetNode());
    });
    return sorted;
}

}  // namespace velmoria
