// What a busy screen costs the processor each frame, with its meshes kept and with all of them
// built anew.
#include <benchmark/benchmark.h>

#include "base/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"

namespace velmoria {
namespace {

// The screen holds 60 * 4 = 240 round shapes of 44 triangles each.
constexpr int Cards = 60;
constexpr int ShapesPerCard = 4;

struct RoundShape : Graphic {
    void PopulateMesh(UIMesh& mesh) override {
        constexpr int Corners = 44;
        // The rim's indices are counted from 1, so the centre must be vertex 0 and the mesh must
        // arrive empty. Each triangle names the next rim vertex before it is added; for i = 44 the
        // index is 44 % 44 + 1 = 1, which closes the fan.
        const DrawIndex centre = mesh.AddVertex({0, 0}, GetColor());
        for (int i = 1; i <= Corners; ++i) {
            const float angle = 2 * Pi * i / Corners;
            const Vec2 rim = Vec2(std::cos(angle), std::sin(angle)) * LocalRect().Max();
            mesh.AddTriangle(centre, mesh.AddVertex(rim, GetColor()), i % Corners + 1);
        }
    }
};

Node& MakeScreen() {
    Node& root = Node::Create("canvas");
    root.Add<Canvas>();
    for (int i = 0; i < Cards; ++i) {
        Node& card = root.AddChild("card");
        // Six columns and ten rows, centred on zero: x runs from -3 * 120 + 60 = -300 to 300, and
        // y from -540 to 540.
        card.rect.SetAnchoredPosition(Vec2(IVec2(i % 6 - 3, i / 6 - 5)) * 120.0f + 60.0f);
        card.Add<Button>();
        for (int j = 0; j < ShapesPerCard; ++j) {
            Node& shape = card.AddChild("shape");
            // The sizes are 110, 90, 70 and 50, so a card's shapes overlap.
            shape.rect.SetSize(Vec2(110.0f - 20.0f * j));
            shape.Add<RoundShape>();
        }
    }
    return root;
}

void CanvasFrame(benchmark::State& state, bool rebuild) {
    Node& root = MakeScreen();
    // Gathered once, outside the timed loop, which is sound because the loop adds and removes no
    // nodes.
    const std::vector<Graphic*> graphics = root.GetAllInChildren<Graphic>();
    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        if (rebuild) std::ranges::for_each(graphics, &Graphic::SetMeshDirty);
        Canvases::Current().UpdateLayout();
        list.Begin(Screen::Size());
        Canvases::Current().Draw(list);
    }
    // Both benchmarks run in one process and build a screen each, so this one is taken down before
    // the next begins.
    root.Destroy();
    Scene::Current().DestroyDoomed();
    EndRun();
}

BENCHMARK_CAPTURE(CanvasFrame, Kept, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CanvasFrame, Rebuilt, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmoria
