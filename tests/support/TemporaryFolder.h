// A new, empty folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Log.h"

namespace velmoria {

// Owns one folder on disk from construction to destruction. Copying is deleted because a second
// object with the same path would remove the folder while the first still uses it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velmoria-XXXXXX";
        // mkdtemp writes the name it chose over the X's in the string itself, so `pattern` is the
        // real path only after this call.
        if (!mkdtemp(pattern.data())) Fail("Cannot make a folder like {}", pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // With an error code, remove_all reports a failure instead of throwing out of the
        // destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velmoria
