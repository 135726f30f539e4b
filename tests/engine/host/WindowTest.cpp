/*
 * Pushes hand-made SDL events into SDL's own queue and checks what the window and the engine's run
 * make of them. The input tests first empty the queue with one Poll, so that the next returns only
 * what their own events give. The pacer test needs no engine: it passes in made-up times.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/host/FramePacer.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Display.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using namespace std::chrono_literals;

struct Windows : testing::Test, EngineHarness {
    Windows() { StartEngine(); }
    Window& GetWindow() { return engine->GetDisplay().GetWindow(); }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(Windows, FingersGetTheLowestFreeIdAndCountFromTheBottom) {
    GetWindow().Poll();
    Screen::SetSize(100, 200);
    const std::pair<Uint32, SDL_FingerID> touches[] = {
        {SDL_FINGERDOWN, 70},   {SDL_FINGERDOWN, 80}, {SDL_FINGERUP, 70},
        {SDL_FINGERMOTION, 70}, {SDL_FINGERDOWN, 90}, {SDL_FINGERMOTION, 80}};
    for (const auto& [type, finger] : touches) {
        Push({.tfinger = {.type = type, .fingerId = finger, .x = 0.25f, .y = 0.25f}});
    }
    std::vector<int> ids;
    for (const InputEvent& event : GetWindow().Poll()) {
        ids.push_back(std::get<PointerInput>(event).id);
        // From the top, y = 0.25 of 200 is 50, so from the bottom it is 150.
        EXPECT_EQ(std::get<PointerInput>(event).position, Vec2(25, 150));
    }
    // Six events give five inputs: lifting 70 frees 0, its later motion is dropped, and 90 takes 0
    // while 80 keeps 1.
    EXPECT_EQ(ids, (std::vector{0, 1, 0, 0, 1}));
}

TEST_F(Windows, GoingToTheBackgroundCancelsTheFingersThatAreDown) {
    GetWindow().Poll();
    Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 70}});
    Push({.type = SDL_APP_WILLENTERBACKGROUND});
    Push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 70}});
    const std::vector<InputEvent> input = GetWindow().Poll();
    // The finger's down and its cancel; the lift that follows adds nothing.
    ASSERT_EQ(input.size(), 2u);
    EXPECT_EQ(std::get<PointerInput>(input[1]).phase, PointerInput::Phase::Cancel);
}

TEST_F(Windows, TheRunPausesInTheBackgroundAndEndsOnQuit) {
    struct Phone : Component {
        void Update() override { Push({.type = SDL_APP_WILLENTERBACKGROUND}); }
        void OnApplicationPause(bool paused) override {
            pauses.push_back(paused);
            // The pause queues the return, and the return queues the quit that lets Run end.
            Push({.type = paused ? SDL_APP_DIDENTERFOREGROUND : SDL_QUIT});
        }
        std::vector<bool> pauses;
    };
    const Phone& phone = Node::Create("phone").Add<Phone>();
    engine->Run();
    EXPECT_EQ(phone.pauses, (std::vector{true, false}));
}

TEST(FramePacer, KeepsItsRhythmThroughALateFrameButNotThroughAStall) {
    FramePacer pacer;
    const FramePacer::Clock::time_point start(1h);
    EXPECT_EQ(pacer.NextFrame(start, 50), start);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    // 5 ms late still counts from the due 40 ms, so 60 comes next; at 900 the rhythm starts anew.
    EXPECT_EQ(pacer.NextFrame(start + 45ms, 50), start + 40ms);
    EXPECT_EQ(pacer.NextFrame(start + 48ms, 50), start + 60ms);
    EXPECT_EQ(pacer.NextFrame(start + 900ms, 50), start + 900ms);
    EXPECT_EQ(pacer.NextFrame(start + 903ms, 50), start + 920ms);
}

}  // namespace
}  // namespace velmoria
