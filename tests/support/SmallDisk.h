// A disk so small that it can be filled, mounted where only this process and its children see it,
// so that it goes with them however they end. It is mounted on a folder of its own unless given
// one that is there already.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <sched.h>
#include <sys/mount.h>

#include "support/TemporaryFolder.h"

namespace velmoria {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes, const std::filesystem::path& place = {})
        : place_(place.empty() ? folder_.Path() : place) {
        const std::string size = "size=" + std::to_string(bytes);
        const bool mounted = unshare(CLONE_NEWNS) == 0 &&
                             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             mount("tmpfs", Path().c_str(), "tmpfs", 0, size.c_str()) == 0;
        if (!mounted) refusal_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (refusal_.empty()) umount2(Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Why no disk could be mounted; empty when it was.
    const std::string& Refusal() const { return refusal_; }
    const std::filesystem::path& Path() const { return place_; }

    void Fill() const {
        std::ofstream filler(Path() / "filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size()) && filler.flush()) continue;
    }
    void Free() const { std::filesystem::remove(Path() / "filler"); }

private:
    TemporaryFolder folder_;
    std::filesystem::path place_;
    std::string refusal_;
};

}  // namespace velmoria
