// One reference to a loaded asset. The asset is unloaded when its last handle goes.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "base/Ref.h"

namespace velmoria {

struct AssetEntry;

namespace detail {
/// Throws when the load failed or gave another type.
const void* AssetValue(const AssetEntry& entry, const std::type_info& type);
const std::string& AssetAddress(const AssetEntry* entry);
}  // namespace detail

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetEntry> entry)
        : entry_(std::move(entry)),
          asset_(static_cast<const T*>(detail::AssetValue(*entry_, typeid(T)))) {}
    AssetHandle(AssetHandle&&) noexcept = default;
    AssetHandle& operator=(AssetHandle&&) noexcept = default;

    /// A further reference to the same asset.
    AssetHandle Share() const { return entry_ ? AssetHandle(entry_) : AssetHandle(); }
    /// Likewise, as a pointer that can be copied.
    std::shared_ptr<const T> Shared() const { return {entry_, Get()}; }
    void Release() { entry_.reset(); }

    explicit operator bool() const { return entry_ != nullptr; }
    const T* Get() const { return entry_ ? asset_ : nullptr; }
    const T& operator*() const {
        if (!entry_) ThrowNullRef();
        return *asset_;
    }
    const T* operator->() const { return &**this; }
    const std::string& Address() const { return detail::AssetAddress(entry_.get()); }

private:
    std::shared_ptr<AssetEntry> entry_;
    const T* asset_ = nullptr;
};

}  // namespace velmoria
