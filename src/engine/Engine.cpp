#include "engine/Engine.h"

#include <utility>

#include "base/PerRun.h"
#include "engine/EngineRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/async/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace velmoria {
namespace {

/// A coroutine that ends with its object may own further objects, so the two take turns.
void DestroyDoomed() {
    Scene::Current().DestroyDoomed();
    do {
        Routines::Current().Sweep();
    } while (Scene::Current().DestroyDoomed());
}

}  // namespace

Engine::Engine(Host& host) {
    Host::SetCurrent(host);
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
    EndRun();
}

void Engine::Frame([[maybe_unused]] bool draw) {
    Scene& scene = Scene::Current();
    Time::BeginFrame();

    // Pointer events.

    // Native messages, finished loads and downloads.
    Assets::Update();

    scene.Start();
    scene.Update();
    Routines::Current().Update();
    // Tweens.

    scene.LateUpdate();

    // Layout.

    // Drawing.

    DestroyDoomed();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) Scene::Current().NotifyPause(paused);
}

}  // namespace velmoria
