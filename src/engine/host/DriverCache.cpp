#include "engine/host/DriverCache.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "base/Log.h"

namespace velmoria {
namespace {

namespace fs = std::filesystem;

// The cache's index alone takes 1.25 MiB, all of it mapped, and this game's shaders add about a
// quarter of that. Ten times the whole leaves room for what other programs write meanwhile.
constexpr std::uintmax_t RoomTheCacheNeeds = 16 << 20;

constexpr const char* TurnedOff = "MESA_SHADER_CACHE_DISABLE";
// The older name, which the driver reads when the newer one is absent.
constexpr const char* TurnedOffFormerly = "MESA_GLSL_CACHE_DISABLE";

std::optional<fs::path> Setting(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return value;
}

// The folder that the driver makes inside whichever folder its settings name.
constexpr const char* OwnFolder = "mesa_shader_cache";

// Where the driver would put its cache, in the driver's own order. Without a setting it looks up
// the home folder in the password database rather than in HOME, which may differ: both are weighed.
std::vector<fs::path> CacheFolders(const fs::path& accountHome) {
    for (const char* name : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME"}) {
        if (std::optional<fs::path> folder = Setting(name)) return {*folder / OwnFolder};
    }
    std::vector<fs::path> folders;
    if (std::optional<fs::path> home = Setting("HOME"))
        folders.push_back(*home / ".cache" / OwnFolder);
    if (!accountHome.empty()) folders.push_back(accountHome / ".cache" / OwnFolder);
    return folders;
}

// The driver's folder may be a link to another disk, or have one mounted on it, so the room is
// weighed where the links lead. A folder that is not there yet is made on the disk of the nearest
// one that is.
std::optional<std::uintmax_t> Room(const fs::path& folder) {
    std::error_code error;
    fs::path existing = fs::absolute(folder, error);
    while (!error && !fs::exists(existing, error) && existing.has_relative_path()) {
        existing = existing.parent_path();
    }
    const fs::space_info space = fs::space(existing, error);
    if (error) return std::nullopt;
    return space.available;
}

}  // namespace

// Of all that a program may ask of the driver, this is the least that keeps it from crashing:
// moving the cache elsewhere would overrule where the player's machine keeps its caches, and a
// smaller cache still maps its whole index. Without the cache the driver compiles each shader
// anew, which costs a start a little time and nothing else. The room is weighed whether or not a
// cache is there already, since a shader that a warm cache lacks is written into the map as well.
void DriverCache::KeepOffAFullDisk(const fs::path& accountHome) {
    if (std::getenv(TurnedOff) || std::getenv(TurnedOffFormerly)) return;
    for (const fs::path& folder : CacheFolders(accountHome)) {
        const std::optional<std::uintmax_t> room = Room(folder);
        if (!room || *room >= RoomTheCacheNeeds) continue;
        setenv(TurnedOff, "true", 0);
        Log::Warning("The graphics driver keeps no cache in this run: {} holds only {} KiB more",
                     folder.string(), *room >> 10);
        return;
    }
}

void DriverCache::KeepOffAFullDisk() {
    const passwd* user = getpwuid(getuid());
    KeepOffAFullDisk(user ? fs::path(user->pw_dir) : fs::path());
}

}  // namespace velmoria
