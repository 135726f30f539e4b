/*
 * Makes components by name from the makers that Add stored; the registry belongs to the run, and
 * each Make gives a new component.
 */
#include "engine/assets/ComponentRegistry.h"

#include "base/Log.h"
#include "base/PerRun.h"

namespace velmoria {

ComponentRegistry& ComponentRegistry::Current() {
    return PerRun<ComponentRegistry>();
}

std::unique_ptr<Component> ComponentRegistry::Make(const std::string& name) const {
    const auto maker = makers_.find(name);
    if (maker == makers_.end()) Fail("unknown component \"{}\"", name);
    return maker->second();
}

}  // namespace velmoria
