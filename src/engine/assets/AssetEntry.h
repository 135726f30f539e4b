// One asset on its way from a file to a value, and then the value. All handles to it share it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace velmoria {

class Job;

struct AssetEntry {
    /// The entry of an address, whose load begins now unless somebody holds it already.
    static std::shared_ptr<AssetEntry> Acquire(std::string_view address);

    /// Takes the load as far as it can go, and returns whether it has ended, well or badly.
    bool Advance(bool block);
    void ThrowIfFailed() const;

    std::string address;
    const std::type_info* type = nullptr;
    /// Declared before the value, which may use them, so that they outlast it.
    std::vector<std::shared_ptr<AssetEntry>> dependencies;
    std::shared_ptr<const void> value;
    std::string error;

private:
    struct Decoded {
        std::shared_ptr<const void> value;
        Json json;
    };

    void Begin();
    bool TryFinish(bool block);
    void AcquireDependencies(const Json& json);

    detail::AssetLoader loader_;
    std::shared_ptr<Job> job_;
    std::shared_ptr<Decoded> decoded_;
    bool advancing_ = false;
};

}  // namespace velmoria
