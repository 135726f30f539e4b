#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/DriverCache.h"
#include "support/SmallDisk.h"

namespace velmoria {
namespace {

namespace fs = std::filesystem;

// The driver's settings as they were, put back however the test ends, so that the tests after it
// see the environment that they were given.
class KeptSettings {
public:
    explicit KeptSettings(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~KeptSettings() {
        for (const auto& [name, value] : kept_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

    /// Leaves none of them set.
    void Clear() const {
        for (const auto& setting : kept_) unsetenv(setting.first);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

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

    // The home folder that the password database names is weighed too: one of the test's own,
    // with room, stands in for the account's, whose disk is none of the test's business.
    const TemporaryFolder account;
    const KeptSettings settings{
        "MESA_SHADER_CACHE_DIR",     "MESA_GLSL_CACHE_DIR",    "XDG_CACHE_HOME", "HOME",
        "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"};
    for (const Case& c : cases) {
        for (const bool onTheFullDisk : {false, true}) {
            settings.Clear();
            setenv(c.setting, home(c, onTheFullDisk).c_str(), 1);
            DriverCache::KeepOffAFullDisk(account.Path());
            EXPECT_EQ(std::getenv("MESA_SHADER_CACHE_DISABLE") != nullptr, !onTheFullDisk)
                << c.setting << " on the " << (onTheFullDisk ? "full disk" : "disk with room");
        }
    }
}

}  // namespace
}  // namespace velmoria
