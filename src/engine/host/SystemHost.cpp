/*
 * Answers the engine's questions about the machine from the system's clocks, the environment, the
 * user database, /proc and /etc.
 */
#include "engine/host/SystemHost.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <pwd.h>
#include <unistd.h>

#include "base/Log.h"

namespace velmoria {
namespace {

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    if (!user) Fail("There is no home folder to keep the save in; set HOME or XDG_DATA_HOME");
    return user->pw_dir;
}

}  // namespace

double SystemHost::SteadySeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemHost::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemHost::UtcOffsetSeconds(std::int64_t utcMilliseconds) const {
    const std::time_t seconds = utcMilliseconds / 1000;
    std::tm local{};
    // The offset includes daylight saving at that moment. A time that cannot be converted counts
    // as UTC.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::uint64_t SystemHost::NewSeed() {
    return std::chrono::system_clock::now().time_since_epoch().count();
}

std::filesystem::path SystemHost::DataFolder() const {
    const char* folder = std::getenv("XDG_DATA_HOME");
    // The XDG rules have relative paths ignored; an empty value fails the same test.
    const bool usable = folder && *folder == '/';
    // HomeFolder() runs only when it is needed, so a missing home does no harm while XDG_DATA_HOME
    // is usable.
    return (usable ? folder : HomeFolder() / ".local/share") / "velmoria";
}

std::filesystem::path SystemHost::ProgramFolder() const {
    // The link names the executable itself, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string SystemHost::DeviceId() const {
    std::string machine;
    // If the file cannot be read, `machine` stays empty and the id comes from the prefix alone.
    std::ifstream("/etc/machine-id") >> machine;
    // The machine's own id is not to be handed on, so it is boiled down (FNV-1a).
    std::uint64_t hash = 0xCBF29CE484222325;
    // Bytes are taken as unsigned so that none is sign-extended into the upper bits; the product
    // wraps at 64 bits, as FNV requires.
    for (const unsigned char byte : "velmoria" + machine) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

std::string SystemHost::Version() const {
    return VELMORIA_VERSION;
}

}  // namespace velmoria
