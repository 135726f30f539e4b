// The names by which templates ask for components. Each layer adds its own at start-up.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace velmoria {

class ComponentRegistry {
public:
    static ComponentRegistry& Current();

    template <class T>
    void Add(std::string name) {
        makers_[std::move(name)] = []() -> std::unique_ptr<Component> {
            return std::make_unique<T>();
        };
    }

    /// Throws for an unknown name.
    std::unique_ptr<Component> Make(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<Component> (*)()> makers_;
};

}  // namespace velmoria
