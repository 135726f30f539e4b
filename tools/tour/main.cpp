// Drives the real game off screen to each named screen, or to all, and writes a picture of it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "base/Text.h"
#include "tour/Tour.h"

namespace velmoria {
namespace {

struct Options {
    std::filesystem::path folder;
    IVec2 size{750, 1334};
    /// Keeps the top and the bottom of the screen clear, as a phone's camera and home bar do.
    bool notch = false;
    std::vector<std::string> names;
};

// A side that is no number becomes 0 and is refused with the sizes below 1. The count of sides is
// tested as well, because for "750" front and back are the same element and would pass as 750x750.
IVec2 ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > Bitmap::MaxSide) {
        Fail("\"{}\" is no size like 750x1334", text);
    }
    return size;
}

Options ParseOptions(std::span<char*> arguments) {
    // The folder has to come first, so a leading dash means that an option took its place.
    if (arguments.empty() || arguments[0][0] == '-') Fail("The folder is missing");
    Options options{.folder = arguments[0]};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--size") {
            // The increment also consumes the value, so that the loop does not read it as a
            // screen's name.
            options.size = ParseSize(++i < arguments.size() ? arguments[i] : "");
        } else if (argument == "--notch") {
            options.notch = true;
        } else if (TourStops::All().contains(argument)) {
            options.names.push_back(argument);
        } else {
            Fail("There is no screen \"{}\"", argument);
        }
    }
    if (options.names.empty()) {
        // The routes are in a map, so a full tour goes in alphabetical order.
        for (const auto& [name, route] : TourStops::All()) options.names.push_back(name);
    }
    return options;
}

/// Returns whether all went well. The picture of a route that went wrong is written too.
bool Visit(const std::string& name, const Options& options) {
    const std::filesystem::path file = options.folder / (name + ".png");
    // Each screen gets a harness of its own, so no save, host setting or log carries over from the
    // last.
    GameHarness game;
    game.screenSize = options.size;
    if (options.notch) {
        // Integer division: at a height of 1334 the insets are 66 at the top and 33 at the bottom.
        game.topInset = options.size.y / 20;
        game.bottomInset = options.size.y / 40;
    }
    Guarded([&] { TourStops::All().at(name)(game); });
    // A route that failed before the launch leaves no engine, and so nothing to photograph.
    if (game.engine) Guarded([&] { game.SaveScreenshot(file); });
    game.Quit();

    // Errors are printed before TakeErrors takes them out of the log. A route that expects an
    // error has to take it itself, or the visit counts as failed.
    for (const std::string& error : game.log.Errors()) fmt::print(stderr, "{}: {}\n", name, error);
    const bool clean = game.log.TakeErrors("") == 0;
    if (clean) fmt::print("{}\n", file.string());
    return clean;
}

}  // namespace
}  // namespace velmoria

int main(int count, char** arguments) {
    using namespace velmoria;
    Options options;
    try {
        // Drops the program's name. The screens named here are already known, since each Stops
        // table registers itself before main begins.
        options = ParseOptions(std::span(arguments, count).subspan(1));
    } catch (const std::exception& error) {
        fmt::print(stderr,
                   "{}.\nUsage: velmoria-tour DIR [--size WxH] [--notch] [NAME...]\nScreens:",
                   error.what());
        for (const auto& [name, route] : TourStops::All()) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        // Tells a wrong command line from a tour in which a screen went wrong, which ends with
        // EXIT_FAILURE.
        return 2;
    }
    bool clean = true;
    for (const std::string& name : options.names) clean &= Visit(name, options);
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}
