// One program's claim on a folder. The system gives it up when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace velmoria {

class FolderLock {
public:
    /// Makes the folder if need be, and throws when another holds it. A folder that cannot be made
    /// or locked at all, as on a full disk, is no reason to fail and stays unclaimed.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace velmoria
