// The host of a desktop machine: its real clocks and the user's real data folder.
#pragma once

#include "engine/host/CurlNetwork.h"
#include "engine/host/Host.h"
#include "engine/host/NativeBridge.h"

namespace velmoria {

// Owns its bridge and network, so the references that Bridge() and Internet() return are valid
// only as long as this host lives.
class SystemHost : public Host {
public:
    double SteadySeconds() const override;
    std::int64_t UtcMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t utcMilliseconds) const override;
    std::uint64_t NewSeed() override;

    std::filesystem::path DataFolder() const override;
    std::filesystem::path ProgramFolder() const override;

    bool IsAndroid() const override { return false; }
    std::string DeviceId() const override;
    std::string Version() const override;
    bool PlaysSound() const override { return true; }

    NativeBridge& Bridge() override { return bridge_; }
    Network& Internet() override { return network_; }

private:
    // Its FindClass throws a NativeError for every name, so code that reaches for a Java class on
    // the desktop has to expect one.
    AbsentBridge bridge_;
    CurlNetwork network_;
};

}  // namespace velmoria
