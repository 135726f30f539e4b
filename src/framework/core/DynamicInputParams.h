// A bag of values whose member names are only known at run time.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace velmoria {

struct DynamicInputParams {
    /// Null when the name was never written.
    const std::any* TryGetMember(std::string_view name) const {
        const auto found = property.find(name);
        return found != property.end() ? &found->second : nullptr;
    }

    bool TrySetMember(std::string name, std::any value) {
        property.insert_or_assign(std::move(name), std::move(value));
        return true;
    }

    std::map<std::string, std::any, std::less<>> property;
};

}  // namespace velmoria
