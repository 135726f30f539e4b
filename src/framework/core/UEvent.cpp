/*
 * Maps an event to its name by position, so `Names` must follow the order of `EventName`.
 */
#include "framework/core/UEvent.h"

#include <array>

namespace velmoria {

std::string_view NameOf(EventName name) {
    static constexpr std::array Names{"CLOSEUI", "OPENUI", "REFRESHLANGUAGE", "BLOCKTOUCHINPUT"};
    return Names.at(static_cast<std::size_t>(name));
}

}  // namespace velmoria
