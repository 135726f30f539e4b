#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/host/DriverCache.h"
#include "support/SmallDisk.h"

namespace velmoria {
namespace {

namespace fs = std::filesystem;

// Each setting names a folder on one disk, and the driver's own folder inside it is a link to the
// other disk: the room that counts is where the link leads, since that is where the driver writes.
TEST(DriverCache, WeighsTheFolderThatTheDriverWritesWhereverItLeads) {
    const SmallDisk full(400 * 1024);
    if (!full.Refusal().empty()) GTEST_SKIP() << "No small disk can be mounted: " << full.Refusal();
    const TemporaryFolder roomy;
    struct Case {
        const char* setting;
        fs::path inside;
    };
    const Case cases[] = {{"MESA_SHADER_CACHE_DIR", "mesa_shader_cache"},
                          {"MESA_GLSL_CACHE_DIR", "mesa_shader_cache"},
                          {"XDG_CACHE_HOME", "mesa_shader_cache"},
                          {"HOME", ".cache/mesa_shader_cache"}};
    const auto home = [&](const Case& c, bool onTheFullDisk) {
        return (onTheFullDisk ? full.Path() : roomy.Path()) / c.setting;
    };
    // Laid out before the disk is filled, as a full disk takes no new folder.
    for (const Case& c : cases) {
        for (const bool onTheFullDisk : {false, true}) {
            const fs::path target =
                (onTheFullDisk ? roomy.Path() : full.Path()) / "cache" / c.setting;
            fs::create_directories(target);
            fs::create_directories((home(c, onTheFullDisk) / c.inside).parent_path());
            fs::create_directory_symlink(target, home(c, onTheFullDisk) / c.inside);
        }
    }
    full.Fill();

    const char* const playersHome = std::getenv("HOME");
    const std::optional<std::string> keptHome =
        playersHome ? std::optional<std::string>(playersHome) : std::nullopt;
    for (const Case& c : cases) {
        for (const bool onTheFullDisk : {false, true}) {
            for (const char* name : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR",
                                     "XDG_CACHE_HOME", "MESA_SHADER_CACHE_DISABLE"}) {
                unsetenv(name);
            }
            setenv(c.setting, home(c, onTheFullDisk).c_str(), 1);
            DriverCache::KeepOffAFullDisk();
            EXPECT_EQ(std::getenv("MESA_SHADER_CACHE_DISABLE") != nullptr, !onTheFullDisk)
                << c.setting << " on the " << (onTheFullDisk ? "full disk" : "disk with room");
        }
    }
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    if (keptHome) setenv("HOME", keptHome->c_str(), 1);
}

}  // namespace
}  // namespace velmoria
