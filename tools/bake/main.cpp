// velmoria-bake-picture: the build's step from a level picture's source to its pixel map.
#include <cstdlib>
#include <exception>

#include "bake/PictureGrid.h"
#include "base/Files.h"
#include "base/Log.h"

int main(int argc, char** argv) {
    using namespace velmoria;
    if (argc != 3) {
        Log::Error("usage: velmoria-bake-picture <picture.json.grid> <picture.json>");
        return EXIT_FAILURE;
    }
    try {
        WriteFile(argv[2], PixelMapFromGrid(ReadFile(argv[1])).Dump());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", argv[1], error.what());
        return EXIT_FAILURE;
    }
}
