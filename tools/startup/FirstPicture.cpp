// Loaded into a program with LD_PRELOAD, it tells on standard error how long after the program's
// start its first picture was shown, and on its way out how much memory it held at most.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

/// Since the kernel started the process, to a hundredth of a second.
double SecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the name, which is in brackets and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // The start time is field 22 of the line, the 20th after the name.
    for (int i = 0; i < 20; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return line.substr(line.find_first_not_of(" \t", 6));
    }
    return "unknown";
}

struct AtExit {
    AtExit() = default;
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() { std::fprintf(stderr, "peak memory: %s\n", PeakMemory().c_str()); }
} atExit;

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool shown = false;
    swap(window);
    if (shown) return;
    shown = true;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::fprintf(stderr, "first picture: %.2f s after the start, %d x %d, peak memory so far %s\n",
                 SecondsSinceStart(), width, height, PeakMemory().c_str());
}
