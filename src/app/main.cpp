#include <cstdlib>

#include "app/Game.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/host/SystemHost.h"

int main() {
    using namespace velmoria;
    try {
        SystemHost host;
        Engine engine(host);
        engine.OpenWindow(GameTitle, GameIconAddress);
        StartGame();
        engine.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{} cannot run: {}", GameTitle, error.what());
        return EXIT_FAILURE;
    }
}
