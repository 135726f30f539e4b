/*
 * Starts the engine, builds a screen from an inline prefab plus the shipped game root, and ties a
 * session and its 3D view to them. BuildScreen has to run first; Bind then makes a session and
 * hands it to the view, and Play does the same but also steps until the world is ready. The
 * session pointer is the shared state: the clock component on the screen reads it afresh at each
 * update, so a newly bound session is ticked without further wiring. Sounds the view asks for are
 * gathered in a list that tests can count.
 */
#include "world/WorldRig.h"

#include <algorithm>

#include "engine/host/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "framework/FrameworkRegistry.h"
#include "puzzle/view/PuzzleRegistry.h"
#include "puzzle/view/SandBoardTexture.h"

namespace velmoria {
namespace {

constexpr int PictureSide = 32;

constexpr std::string_view LevelScreen = R"({
    "components": {"Canvas": {}, "CanvasScaler": {}, "CanvasScreenAdapter": {},
                   "PointerRaycaster": {}},
    "children": [{"name": "screen", "anchor": "stretch", "children": [
        {"name": "beach", "anchor": "stretch", "components": {"RawImage": {"color": "#F6DFA9"}}},
        {"name": "picture", "position": [0, 310], "size": 520, "components": {"RawImage": {}}},
        {"name": "world", "anchor": "stretch", "components": {"RawImage": {}}},
        {"name": "keys", "position": [-300, -60]}]}]})";

/// Ticks the session ahead of the view's step, as the level screen does.
class SessionClock : public Component {
public:
    explicit SessionClock(const std::shared_ptr<SandGameSession>& session) : session_(session) {}

private:
    void Update() override {
        if (session_) session_->Tick(Time::Delta());
    }

    // Refers to the rig's own pointer, which is null when the component is added and is replaced
    // by each Bind. A copy would stay null, and the session would not be ticked.
    const std::shared_ptr<SandGameSession>& session_;
};

// The outer index is x, so each entry is one upright line of a single colour. With 4 stripes, x
// from 0 to 7 gives colour 0 and x from 24 to 31 gives colour 3.
PixelMapData StripedPicture(int stripes) {
    PixelMapData map;
    map.Height = PictureSide;
    for (int x = 0; x < PictureSide; ++x) {
        map.Points.emplace_back(PictureSide, PixelPoint{.color = x * stripes / PictureSide});
    }
    return map;
}

}  // namespace

WorldRig::WorldRig() {
    level.times = 3;
    config.PrimaryRows = 5;
}

void WorldRig::TearDown() {
    // The handle is given back while the engine is still running, hence before StopEngine.
    rootTemplate_.Release();
    StopEngine();
}

void WorldRig::BuildScreen(IVec2 window) {
    rootTemplate_.Release();
    session = nullptr;
    StartEngine();
    RegisterFramework();
    RegisterPuzzle();
    Screen::SetSize(window.x, window.y);

    screen = Make(LevelScreen).Find("screen");
    // Added ahead of the view to keep the order that SessionClock promises. The session is null
    // until Bind, and Update does nothing till then.
    screen->Add<SessionClock>(session);
    rootTemplate_ = Assets::LoadNow<Template>("@Pelora/Prefabs/level/gameRoot.prefab");
    gameRoot = rootTemplate_->Instantiate(nullptr);
    view = screen->Add<SandWorldView>();
    view->BoardView = screen->Find("picture")->Add<SandBoardTexture>();
    view->KeyInventoryUITransform = screen->Find("keys");
    view->SoundRequested.Subscribe(
        [this](std::string_view name, float) { sounds_.emplace_back(name); });
}

void WorldRig::Bind(Layout layout) {
    level.hezi = std::move(layout);
    session = std::make_shared<SandGameSession>(config, 1);
    session->Initialize(level, StripedPicture(Stripes));
    view->BoardView->Bind(session->Target.Board);
    view->Bind(session, gameRoot.Get(), screen->Find("world")->Get<RawImage>());
}

void WorldRig::Play(Layout layout) {
    Bind(std::move(layout));
    if (!StepUntil([this] { return view->IsReady(); })) Fail("the world did not become ready");
    StepSeconds(1);
}

void WorldRig::TapBucket(const SandBucket& bucket) {
    Tap(view->WorldToUIScreen(PositionOf(bucket) + Vec3(0, 0.7f, 0)));
}

// Counts exact names over the whole test, since a new Bind does not empty the list.
int WorldRig::TimesHeard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(sounds_, sound));
}

testing::AssertionResult IsAt(Vec3 actual, Vec3 expected, float tolerance) {
    // The tolerance bounds the straight distance, not each axis: an offset of 0.015 on two axes is
    // about 0.021 and fails the default of 0.02.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                          expected.x, expected.y, expected.z);
}

}  // namespace velmoria
