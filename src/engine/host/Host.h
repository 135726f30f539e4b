// Everything the game learns from the machine it runs on. Nothing else reads the system's clock or
// its folders, so a test that replaces the host controls them all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/Random.h"

namespace velmoria {

class NativeBridge;
class Network;

class Host {
public:
    /// The host of the running engine.
    static Host& Current();
    static void SetCurrent(Host& host);

    virtual ~Host() = default;

    /// A clock that never jumps, from any origin.
    virtual double SteadySeconds() const = 0;
    /// The calendar clock, as Unix time. The player can set it.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual int UtcOffsetSeconds(std::int64_t utcMilliseconds) const = 0;
    /// For random numbers that are to differ from run to run.
    virtual std::uint64_t NewSeed() = 0;

    /// Where the store lives.
    virtual std::filesystem::path DataFolder() const = 0;
    /// The folder that holds `Assets`.
    virtual std::filesystem::path ProgramFolder() const = 0;

    virtual bool IsAndroid() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string Version() const = 0;
    /// Whether the game is to open the sound device. If not, its sounds run unheard.
    virtual bool PlaysSound() const = 0;

    virtual NativeBridge& Bridge() = 0;
    virtual Network& Internet() = 0;
};

/// The run's generator for choices that no replay has to repeat.
Random& SharedRandom();

}  // namespace velmoria
