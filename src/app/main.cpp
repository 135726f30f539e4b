#include <cstdlib>

#include "app/Game.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/host/SystemHost.h"
#include "engine/io/FolderLock.h"

int main() {
    using namespace velmoria;
    try {
        SystemHost host;
        // Each copy writes the whole save, so an idle one would undo what the other has won.
        const FolderLock onlyCopy(host.DataFolder());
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
