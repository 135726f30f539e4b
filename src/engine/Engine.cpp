/*
 * Starts a run, drives its frames and takes it down again. The constructor sets the current host
 * and fills the registries before a frame can need them. Run turns window events into queued input
 * and calls Frame, which handles that input first, then updates the scene, routines and tweens,
 * lays out, draws and finally destroys what is doomed. While the window is hidden, Run waits for
 * events and no frame runs.
 */
#include "engine/Engine.h"

#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Seed.h"
#include "engine/EngineRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/Application.h"
#include "engine/host/FramePacer.h"
#include "engine/host/NativeBridge.h"
#include "engine/io/Store.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/InputDispatcher.h"

namespace velmoria {
namespace {

/// A coroutine that ends with its object may own further objects, so the two take turns.
void DestroyDoomed() {
    // The result does not matter here, since the sweep has to run at least once in any case.
    Scene::Current().DestroyDoomed();
    do {
        Routines::Current().Sweep();
    } while (Scene::Current().DestroyDoomed());
}

void DeliverNativeMessages() {
    for (const NativeMessage& message : Host::Current().Bridge().TakeMessages()) {
        Guarded([&] {
            // This return leaves only the lambda, so the loop goes on to the next message.
            if (Scene::Current().Send(message.receiver, message.method, message.text)) return;
            Log::Warning("Nothing named {} takes the message {}", message.receiver, message.method);
        });
    }
}

}  // namespace

Engine::Engine(Host& host) {
    Host::SetCurrent(host);
    // The clock keeps a reference to `host`, which therefore has to live as long as the clock can
    // be read.
    PerRun<SeedClock>().now = [&host] { return host.NewSeed(); };
    RegisterEngine();
    Time::BeginFrame();
}

Engine::~Engine() {
    Scene& scene = Scene::Current();
    scene.NotifyQuit();
    // A destroy step may make a node or start a coroutine, which then has to go as well.
    do {
        Routines::Current().CancelAll();
        for (Node& root : scene.Roots()) root.Destroy();
    } while (scene.DestroyDoomed());
    // Last, because the loop above still uses the current scene and routines. `display_` is a
    // member and goes only after this body.
    EndRun();
}

void Engine::OpenWindow(const std::string& title, std::string_view iconAddress) {
    display_ = std::make_unique<Display>(Window::Kind::Desktop, title);
    // Only the icon is guarded; an exception from making the display reaches the caller.
    Guarded([&] {
        display_->GetWindow().SetIcon(Bitmap::Decode(ReadFile(Assets::PathOf(iconAddress))));
    });
}

void Engine::Run() {
    Window& window = GetDisplay().GetWindow();
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        for (InputEvent& event : window.Poll()) Send(std::move(event));
        if (window.IsClosed()) return;
        SetPaused(window.IsHidden());
        if (paused_) {
            // Blocks instead of spinning. Events polled before the pause stay in `input_` until
            // the next frame.
            window.WaitForEvent();
            continue;
        }
        Frame();
        window.Present();
        pacer.SleepUntilNextFrame(Time::TargetFrameRate());
    }
}

Display& Engine::GetDisplay() {
    if (!display_) display_ = std::make_unique<Display>(Window::Kind::Offscreen, "");
    return *display_;
}

void Engine::Frame(bool draw) {
    Scene& scene = Scene::Current();
    Time::BeginFrame();

    Canvases& canvases = Canvases::Current();
    canvases.FitToScreen();
    // The queue is emptied before dispatch, so an event sent by a handler waits for the next frame
    // and cannot disturb this loop.
    for (const InputEvent& event : std::exchange(input_, {})) {
        InputDispatcher::Current().Dispatch(event);
    }

    // Native messages, finished loads and downloads.
    DeliverNativeMessages();
    Assets::Update();
    PerRun<AudioDevice>().Update(Time::UnscaledDelta());

    scene.Start();
    scene.Update();
    Routines::Current().Update();
    Tweens::Update(Time::Delta(), Time::UnscaledDelta());

    scene.LateUpdate();

    // Follows LateUpdate so that layout takes in its changes, and runs without drawing too.
    canvases.UpdateLayout();

    if (draw) {
        GetDisplay().Draw(canvases.BackgroundColor(), [&](DrawList& list) { canvases.Draw(list); });
    }

    DestroyDoomed();
}

void Engine::SetPaused(bool paused) {
    // Run calls this on every pass, so an unchanged state must not notify or flush again.
    if (std::exchange(paused_, paused) == paused) return;
    Time::SetPaused(paused);
    Scene::Current().NotifyPause(paused);
    PerRun<AudioDevice>().SetSuspended(paused);
    // A phone may end an application in the background without a word.
    if (paused) Store().Flush();
}

}  // namespace velmoria
