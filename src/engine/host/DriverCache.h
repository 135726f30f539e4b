// The graphics driver's cache of compiled shaders, which the driver keeps on the disk in a folder
// that the player's environment chooses. Mesa maps a file of that cache into memory, and a page of
// it that a full disk cannot hold kills the program on the spot.
#pragma once

#include <filesystem>

namespace velmoria {

class DriverCache {
public:
    /// Before the driver is loaded: when its cache folder has too little room, asks the driver to
    /// keep no cache on the disk in this run, unless the player has said whether it should.
    static void KeepOffAFullDisk();
    /// The same, with `accountHome` taken for the home folder that the password database names,
    /// or with none when it is empty.
    static void KeepOffAFullDisk(const std::filesystem::path& accountHome);
};

}  // namespace velmoria
