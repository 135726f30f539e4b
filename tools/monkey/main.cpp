// velmoria-monkey desktop|android FRAMES SEED...: lets the monkey play that long with each seed.
// Where it finds a fault, it leaves a picture of the screen in the current folder.
#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "base/Text.h"
#include "monkey/Monkey.h"

using namespace velmoria;

namespace {

// The monkey is declared outside the try block so that the handler can still photograph its
// screen.
bool Survives(std::string_view path, int frames, int seed) {
    Monkey monkey(seed, path == "android");
    try {
        monkey.Run(frames);
    } catch (const std::exception& fault) {
        fmt::print("{} seed {}: FAILED. {}\n", path, seed, fault.what());
        // A fault can come before there is an engine, and then there is no screen to save.
        if (monkey.engine) monkey.SaveScreenshot(fmt::format("./monkey-{}-{}.png", path, seed));
        return false;
    }
    const Monkey::Tally& tally = monkey.tally;
    fmt::print("{} seed {}: {} frames, {} launches, {} victories, {} kinds of view\n", path, seed,
               tally.frames, tally.launches, tally.victories, tally.views.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto isNumber = [](std::string_view text) { return ParseInt(text).has_value(); };
    // The count is tested first because the later tests index the arguments. Once every argument
    // after the path has parsed as a number, the loop below can dereference ParseInt's result
    // without a check.
    if (arguments.size() < 3 || (arguments[0] != "desktop" && arguments[0] != "android") ||
        !std::all_of(arguments.begin() + 1, arguments.end(), isNumber)) {
        fmt::print(stderr, "Usage: velmoria-monkey desktop|android FRAMES SEED...\n");
        return EXIT_FAILURE;
    }
    bool survived = true;
    for (const std::string_view seed : std::span(arguments).subspan(2)) {
        // Unlike &&, &= still calls Survives after a failure, so one bad seed does not keep the
        // rest from running.
        survived &= Survives(arguments[0], *ParseInt(arguments[1]), *ParseInt(seed));
        std::fflush(stdout);
    }
    return survived ? EXIT_SUCCESS : EXIT_FAILURE;
}
