// A host whose clocks move only when told to, with a save folder of its own.
#pragma once

#include <optional>
#include <string_view>

#include "engine/host/SystemHost.h"
#include "support/FakeNetwork.h"
#include "support/ScriptedBridge.h"
#include "support/TemporaryFolder.h"

namespace velmoria {

class FakeHost : public SystemHost {
public:
    /// Lets time pass on both clocks.
    void Advance(double seconds) { steady_ += seconds; }
    /// Sets the calendar clock alone, as a player would; backwards too.
    void SetUtcMilliseconds(std::int64_t now) { utcAtZero_ += now - UtcMilliseconds(); }

    /// Adds, replaces or removes an asset for this host only. Call before the engine starts.
    void WriteAsset(std::string_view address, std::string_view bytes);
    void RemoveAsset(std::string_view address);

    double SteadySeconds() const override { return steady_; }
    std::int64_t UtcMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds; }
    std::uint64_t NewSeed() override { return seed++; }
    std::filesystem::path DataFolder() const override { return folder_.Path() / "data"; }
    std::filesystem::path ProgramFolder() const override;
    bool IsAndroid() const override { return isAndroid; }
    std::string DeviceId() const override { return "test-device"; }
    bool PlaysSound() const override { return playsSound; }
    NativeBridge& Bridge() override { return *bridgeInUse; }
    Network& Internet() override { return *networkInUse; }

    bool isAndroid = false;
    int utcOffsetSeconds = 8 * 3600;
    std::uint64_t seed = 1;
    /// Without a device, sounds follow the stepped clock and `PerRun<Mixer>().Render` listens.
    bool playsSound = false;

    /// The game uses the bridge only when `isAndroid` is set.
    ScriptedBridge bridge;
    FakeNetwork network;
    NativeBridge* bridgeInUse = &bridge;
    Network* networkInUse = &network;

private:
    /// The place of an address among this host's own links to the real assets.
    std::filesystem::path OwnAssetPath(std::string_view address);

    TemporaryFolder folder_;
    bool hasOwnAssets_ = false;
    double steady_ = 0;
    std::int64_t utcAtZero_ = 1'750'996'800'000;  // 2025-06-27, noon at UTC+8
};

}  // namespace velmoria
