#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "engine/host/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Gpu.h"
#include "engine/render/MeshDescription.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPassFeature.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "support/EngineHarness.h"
#include "support/PlainColors.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

constexpr std::string_view UnlitShader = R"(
#pragma value _Color 1 0 0 1
between vec4 color;
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); color = _Color; }
#elif defined(PASS_Extra)
void main() { result = vec4(0, 1, 0, 1); }
#else
void main() { result = vec4(color.rgb, 1) * color.a; }
#endif)";

// Grey by how squarely the surface faces the light.
constexpr std::string_view LitShader = R"(#pragma pass Forward
between vec3 normal;
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); normal = WorldNormal(); }
#else
void main() { result = vec4(vec3(max(dot(normalize(normal), ToLight), 0.0)), 1); }
#endif)";

constexpr std::string_view BallMesh =
    R"([{"turn": [[0, -1], [1, -1], [1, 1], [0, 1]], "round": 1, "step": 10}])";

struct ExtraPass : RenderPassFeature {
    void AddPasses(const Camera&, std::vector<const RenderPass*>& passes) const override {
        passes.push_back(&pass);
    }
    RenderPass pass{"Extra"};
};

/// The camera shows 10 x 10 units on a white screen of 100 x 100 pixels.
struct Cameras : testing::Test, EngineHarness {
    Cameras() {
        const std::string source(UnlitShader);
        host.WriteAsset("@solid.shader", "#pragma pass Forward\n#pragma pass Extra" + source);
        host.WriteAsset("@clear.shader", "#pragma pass Forward blend" + source);
        host.WriteAsset("@solid.mat", R"({"shader": "@solid.shader"})");
        host.WriteAsset("@lit.shader", std::string(LitShader));
        host.WriteAsset("@lit.mat", R"({"shader": "@lit.shader"})");
        host.WriteAsset(
            "@inked.mat",
            R"({"shader": "@solid.shader", "ink": {"width": 0.2, "color": "#0000FF", "lift": 1}})");
        host.WriteAsset(
            "@glass.mat",
            R"({"shader": "@clear.shader", "queue": "transparent", "_Color": [0, 0, 1, 0.5]})");
        host.WriteAsset("@ball.mesh", BallMesh);
        // Large enough for its triangles to be sorted into parts by place.
        host.WriteAsset("@fine.mesh",
                        R"([{"turn": [[0, -1], [1, -1], [1, 1], [0, 1]], "round": 1, "step": 4}])");
        StartEngine();
        Screen::SetSize(100, 100);
        camera = Make(R"({"position": [0, 0, -20], "components": {"Camera": {}}})").Get<Camera>();
        camera->targetTexture = std::make_shared<RenderTexture>(100, 100);
        Make(
            R"({"components": {"Canvas": {}, "RawImage": {}}, "children": [{"anchor": "stretch", "components": {"RawImage": {}}}]})")
            .Child(0)
            .Get<RawImage>()
            ->SetTexture(camera->targetTexture);
    }
    MeshRenderer& Ball(Vec3 position, std::string_view material = "solid",
                       std::string_view mesh = "ball") {
        Node& node = Make(fmt::format(
            R"({{"components": {{"MeshRenderer": {{"mesh": "@{}.mesh", "material": "@{}.mat"}}}}}})",
            mesh, material));
        node.transform.SetPosition(position);
        return *node.Get<MeshRenderer>();
    }
    /// What a camera drew into its texture in the last frame.
    Bitmap Pixels(RenderTexture& texture) {
        Gpu& gpu = engine->GetDisplay().GetGpu();
        gpu.SetTarget(&texture);
        return gpu.ReadPixels();
    }
    Color32 Seen(Vec3 world) {
        return PixelAt(Screenshot(), Vec2(camera->WorldToViewport(world)) * 100.0f);
    }

    Ref<Camera> camera;
};

TEST_F(Cameras, ShowTheNearestMeshOfTheirLayersAndFollowEveryChange) {
    MeshRenderer& near = Ball({2, 3, 0});
    Ball({2, 3, 4}).properties.SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(PixelAt(Screenshot(), {70, 80}), Red);

    near.properties.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(Seen({2, 3, 0}), Green);
    near.GetNode().layer = 31;
    camera->cullingMask = 1;
    EXPECT_EQ(Seen({2, 3, 0}), Blue);

    camera->GetNode().transform.SetPosition({4, 0, -20});
    EXPECT_EQ(PixelAt(Screenshot(), {70, 80}), White);
    camera->targetTexture->Resize(50, 50);
    EXPECT_EQ(Seen({2, 3, 0}), Blue);
}

TEST_F(Cameras, DrawAddedPassesBetweenOpaqueAndTransparentMeshes) {
    Ball({0, 0, -3}, "glass").GetNode().transform.SetLocalScale({3, 1, 1});
    Ball({0, 0, 0});
    EXPECT_TRUE(IsNear(Seen({0, 0, 0}), {127, 0, 128, 255}));
    EXPECT_TRUE(IsNear(Seen({2, 0, 0}), {127, 127, 255, 255})) << "darkened by the clear colour";
    Node::Create("feature").Add<ExtraPass>();
    EXPECT_TRUE(IsNear(Seen({0, 0, 0}), {0, 127, 128, 255}));
}

TEST_F(Cameras, TheLightShinesAlongItsNodeOrElseStraightDown) {
    Ball({0, 0, 0}, "lit").GetNode().transform.SetLocalScale(3);
    // Left, right, top and bottom of the ball.
    const auto shades = [&] {
        const Bitmap shot = Screenshot();
        std::vector<int> seen;
        for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec3 viewport = camera->WorldToViewport(Vec3(side * 2.5f, 0));
            seen.push_back(PixelAt(shot, Vec2(viewport) * 100.0f).r);
        }
        return seen;
    };
    // Lit squarely, or barely if at all.
    const auto lit = Gt(200);
    const auto dark = Lt(16);
    EXPECT_THAT(shades(), ElementsAre(dark, dark, lit, dark));
    Node& sun = Make(R"({"rotation": [0, 90, 0], "components": {"DirectionalLight": {}}})");
    EXPECT_THAT(shades(), ElementsAre(lit, dark, dark, dark)) << "shining to the right";
    sun.transform.SetLocalEuler({-90, 0, 0});
    EXPECT_THAT(shades(), ElementsAre(dark, dark, dark, lit)) << "shining upwards";
}

TEST_F(Cameras, InkLinesFadeAtTheirBorderAndLeaveNoGap) {
    Ball({0, 0, 0}, "inked").GetNode().transform.SetLocalScale(3);
    const Bitmap shown = Screenshot();
    int blended = 0;
    for (int step = 0; step < 90; ++step) {
        const float angle = static_cast<float>(step) * 4 * Deg2Rad;
        const Vec2 out(std::cos(angle), std::sin(angle));
        const Color32 middle = PixelAt(shown, 50.0f + out * 30.7f);
        EXPECT_TRUE(IsNear(middle, Blue, 70)) << step;
        const int paper = PixelAt(shown, 50.0f + out * 32.0f).g;
        blended += paper > 20 && paper < 235 ? 1 : 0;
    }
    EXPECT_GT(blended, 45);
}

TEST_F(Cameras, WhatADrawingInPartLeavesIsWhatAWholeDrawingShows) {
    Ball({0, 0, 0}, "inked", "fine").GetNode().transform.SetLocalScale(4);
    Ball({-4, 4, 0}, "inked").GetNode().transform.SetLocalScale(2);
    Transform& moving = Ball({-4, 0, -3}, "inked").GetNode().transform;
    moving.SetLocalScale(0.5f);
    for (const float x : {-4.0f, -2.5f, -1.0f, 0.5f, 2.0f, 3.5f}) {
        moving.SetPosition({x, x / 2, -3});
        const Bitmap inPart = Screenshot();
        camera->targetTexture->Resize(99, 100);
        Draw();
        camera->targetTexture->Resize(100, 100);
        EXPECT_TRUE(std::ranges::equal(Screenshot().Pixels(), inPart.Pixels())) << x;
    }
}

// Meshes that stand still are copied from a layer of their own where something near them changes.
// Each frame is compared with another camera that sees the same but draws all of it into a new
// texture, so that nothing it kept from an earlier frame can hide a fault.
TEST_F(Cameras, WhatTheStillLayerKeepsIsWhatAWholeDrawingShows) {
    Ball({0, 0, 0}, "inked", "fine").GetNode().transform.SetLocalScale(4);
    Ball({3, -3, -4}, "glass").GetNode().transform.SetLocalScale(2);
    Transform& leaving = Ball({-4, 4, 0}, "inked").GetNode().transform;
    leaving.SetLocalScale(2);
    Node& hidden = Ball({4, -1, -2}, "inked").GetNode();
    Transform& moving = Ball({-4, 0, -3}, "inked").GetNode().transform;
    moving.SetLocalScale(0.8f);
    // They come to rest at different frames, and so join the layer while it is in use.
    struct Settling {
        Transform* transform;
        Vec3 from;
        Vec3 to;
        int restsAt;
    };
    const auto settler = [&] {
        MeshRenderer& ball = Ball({}, "inked");
        ball.properties.SetColor("_Color", {0, 1, 0, 1});
        return &ball.GetNode().transform;
    };
    std::array settling{Settling{settler(), {4, 4, -5}, {2, 1, -5}, 40},
                        Settling{settler(), {-4, -4, -5}, {-2, -1, -5}, 60}};
    Camera& whole =
        *Make(R"({"position": [0, 0, -20], "components": {"Camera": {}}})").Get<Camera>();
    IVec2 size{100, 100};
    int kept = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // It never rests: it swings across the big ball, in front of it and behind it, and over
        // the others as they settle and join the layer.
        const float x = 3.5f * std::sin(static_cast<float>(frame) / 5);
        moving.SetPosition({x, x / 2, frame % 20 < 10 ? -7.0f : 3.0f});
        for (const Settling& one : settling) {
            const float way = std::min(static_cast<float>(frame) / one.restsAt, 1.0f);
            one.transform->SetPosition(glm::mix(one.from, one.to, way));
        }
        // The ball at the top left, still until then, leaves the layer. It goes 5 pixels a frame,
        // further than its ink reaches, which would hide where it was if the layer held it still.
        if (frame > 90) leaving.SetPosition({-4, 4 - static_cast<float>(frame - 90) / 2, 0});
        // Another leaves by no longer showing, once the layer is in use again after the resize.
        if (frame == 160) hidden.SetActive(false);
        // A resize while the layer is in use, which it has to follow once it is in use again.
        if (frame == 110) {
            size = {90, 100};
            camera->targetTexture->Resize(size.x, size.y);
        }
        whole.targetTexture = std::make_shared<RenderTexture>(size.x, size.y);
        Draw();
        kept += camera->targetTexture->Still().InUse() ? 1 : 0;
        ASSERT_TRUE(std::ranges::equal(Pixels(*camera->targetTexture).Pixels(),
                                       Pixels(*whole.targetTexture).Pixels()))
            << "frame " << frame;
    }
    EXPECT_GT(kept, 100);
}

// Of two surfaces at one depth, the order of drawing decides which shows. A drawing in part leaves
// out what is far from the change, and has to draw the rest in the order of a whole drawing.
TEST_F(Cameras, SurfacesAtOneDepthShowInPartAsInAWholeDrawing) {
    host.WriteAsset("@twin.mesh", BallMesh);
    Camera& whole =
        *Make(R"({"position": [0, 0, -20], "components": {"Camera": {}}})").Get<Camera>();
    // Of the two at one depth the one made first is drawn first. With the twin ahead of all, a
    // drawing in part that placed the batches by the meshes it draws would put the ball first.
    for (const std::string_view aheadOfAll : {"ball", "twin"}) {
        Ball({0, 0, 0});
        Ball({0, 0, 0}, "solid", "twin").properties.SetColor("_Color", {0, 1, 0, 1});
        Ball({3, 3, -5}, "solid", aheadOfAll).properties.SetColor("_Color", {0, 0, 1, 1});
        Transform& moving = Ball({0, 0, -8}, "lit", "fine").GetNode().transform;
        moving.SetLocalScale(0.5f);
        for (int step = 0; step < 6; ++step) {
            moving.SetPosition({-1.5f + static_cast<float>(step) / 2, -1, -8});
            whole.targetTexture = std::make_shared<RenderTexture>(100, 100);
            Draw();
            ASSERT_TRUE(std::ranges::equal(Pixels(*camera->targetTexture).Pixels(),
                                           Pixels(*whole.targetTexture).Pixels()))
                << aheadOfAll << " ahead, step " << step;
        }
        for (MeshRenderer* renderer : MeshRenderer::AllEnabled()) renderer->GetNode().Destroy();
        Draw();
    }
}

// Of two alike meshes at one depth, the one made later shows, wherever the two lie in memory, so
// that a scene draws the same in every run. Each pair would show its later one by chance one time
// in two.
TEST_F(Cameras, OfAlikeMeshesAtOneDepthTheOneMadeLaterShows) {
    std::vector<Vec3> places;
    for (int i = 0; i < 32; ++i) {
        const Vec3 place(i % 8 - 3.5f, i / 8 - 1.5f, static_cast<float>(i) / 10);
        Ball(place).GetNode().transform.SetLocalScale(0.3f);
        MeshRenderer& later = Ball(place);
        later.GetNode().transform.SetLocalScale(0.3f);
        later.properties.SetColor("_Color", {0, 1, 0, 1});
        places.push_back(place);
    }
    const Bitmap shown = Screenshot();
    for (const Vec3 place : places) {
        EXPECT_EQ(PixelAt(shown, Vec2(camera->WorldToViewport(place)) * 100.0f), Green)
            << place.x << ", " << place.y;
    }
}

TEST_F(Cameras, TheRenderersWarmUpAfterTheFirstPictureLeavesNoTrace) {
    Ball({0, 0, 0}, "inked").GetNode().transform.SetLocalScale(3);
    const Bitmap first = Screenshot();
    const int objects = Gpu::LiveObjects();
    int frame = 1;
    for (; !engine->GetDisplay().IsWarm(); ++frame) {
        const Bitmap shown = Screenshot();
        EXPECT_TRUE(std::ranges::equal(shown.Pixels(), first.Pixels())) << frame;
        EXPECT_EQ(Gpu::LiveObjects(), objects) << frame;
    }
    EXPECT_GT(frame, 1) << "not in the frame of the first picture";
}

TEST_F(Cameras, AlikeMeshesTakeOneCallAndStillOnesNone) {
    // The renderer's warm-up makes objects of its own.
    while (!engine->GetDisplay().IsWarm()) Draw();
    MeshRenderer& one = Ball({0, 0, 0});
    // The first frame of a new mesh draws all again; a later one only where it changed.
    Draw();
    one.GetNode().transform.SetPosition({0.5f, 0, 0});
    const int callsForOne = CountDrawCalls();
    const int objects = Gpu::LiveObjects();
    for (int i = 0; i < 200; ++i) {
        Ball(Vec3(i % 9 - 4, i % 7 - 3, 0)).properties.SetColor("_Color", Color::FromRgb(i * 999));
    }
    EXPECT_EQ(CountDrawCalls(), callsForOne);
    EXPECT_EQ(Gpu::LiveObjects(), objects);
    EXPECT_LT(CountDrawCalls(), callsForOne);
}

TEST_F(Cameras, RaysHitTheNearestEnabledBoxUnderAPoint) {
    camera->GetNode().transform.SetLocalEuler({45, 0, 0});
    camera->GetNode().transform.SetPosition({0, 10, -10});
    Node& far = Make(
        R"({"position": [2, 0, 0], "rotation": [0, 90, 0], "scale": 2, "components": {"BoxCollider": {"size": [1, 1, 2]}}})");
    Node& near =
        Make(R"({"position": [2, 2, -3], "components": {"BoxCollider": {"center": [0, 1, 0]}}})");
    const auto hit = [&](Vec3 point, float reach = 100) {
        const auto found = Raycast(camera->ViewportToRay(camera->WorldToViewport(point)), reach);
        return found ? &found->collider->GetNode() : nullptr;
    };
    EXPECT_EQ(hit({2, 0, 0}), &near);
    EXPECT_EQ(hit({3.9f, 0, 0}), &far);
    EXPECT_EQ(hit({4.1f, 0, 0}), nullptr);
    EXPECT_EQ(hit({2, 0, 0}, 5), nullptr);
    near.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(hit({2, 0, 0}), &far);
}

// Only a closed surface whose triangles all face outwards encloses its shape's volume.
TEST_F(Cameras, DescribedMeshesEncloseTheirVolume) {
    const std::pair<std::string_view, float> cases[] = {
        {R"([{"box": [1, 2, 3], "position": [5, 5, 5], "scale": [-1, 1, 1]}])", 6},
        {R"([{"box": [2, 2, 2], "round": 1, "step": 5}])", Pi * 4 / 3},
        {R"([{"turn": [[0, 0], [1, 0], [0, 3]], "segments": 90}])", Pi},
        {R"([{"extrude": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]], "depth": 2}])",
         14},
        {R"([{"tube": [[0, 0], [4, 0]], "radius": 1, "segments": 60, "repeat": {"position": [0, 3, 0]}}])",
         Pi * 32 / 3},
    };
    for (const auto& [description, expected] : cases) {
        const Mesh mesh = BuildMesh(Json::Parse(description));
        const auto corner = [&](std::size_t i) {
            return mesh.Vertices()[mesh.TriangleIndices()[i]].position;
        };
        float volume = 0;
        for (std::size_t i = 0; i < mesh.TriangleIndices().size(); i += 3) {
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
        EXPECT_NEAR(volume, expected, expected / 100) << description;
    }
    for (const char* faulty :
         {"[]", "[{}]", R"([{"turn": [[0, 0]]}])", R"([{"box": 1, "colour": 1}])"}) {
        EXPECT_ANY_THROW(BuildMesh(Json::Parse(faulty))) << faulty;
    }
}

TEST_F(Cameras, ASkeletonPlaysInTheWorldAndIsHiddenByWhatStandsInFront) {
    host.WriteAsset("@dot.skeleton", R"({
        "bones": {"dot": {}},
        "slots": {"dot": {"image": "@Pelora/Raw/skeletons/vfx/glow.png", "size": 6,
                          "color": "#0000ff"}},
        "animations": {"rise": {"tracks": {"dot": {"position": [[0, [0, 0]], [1, [0, 3]]]}}}}})");
    Make(R"({"position": [2, 0, 0], "components": {"SkeletonRenderer":
             {"skeleton": "@dot.skeleton", "animation": "rise", "loop": false}}})");
    EXPECT_TRUE(IsNear(Seen({2, 0, 0}), Blue));

    StepSeconds(1.1);
    EXPECT_TRUE(IsNear(Seen({2, 3, 0}), Blue));
    EXPECT_TRUE(IsNear(Seen({2, -1, 0}), White));
    Ball({2, 3, -5});
    EXPECT_TRUE(IsNear(Seen({2, 3, 0}), Red));
}

}  // namespace
}  // namespace velmoria
