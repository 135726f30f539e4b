// The events of the bus and the subscriber list of one event id.
#pragma once

#include <any>
#include <string_view>
#include <utility>

#include "framework/core/Args.h"
#include "framework/core/Multicast.h"

namespace velmoria {

enum class EventName { CLOSEUI, OPENUI, REFRESHLANGUAGE, BLOCKTOUCHINPUT };

std::string_view NameOf(EventName name);

struct UEvent {
    UEvent() = default;
    UEvent(EventName type, Args params) : eventType(type), eventParams(std::move(params)) {}

    EventName eventType = EventName::CLOSEUI;
    Args eventParams;
    std::any eventParams2;
    Args target;  ///< the senders, set by the bus at delivery
};

struct UEventListener {
    using EventListenerDelegate = Delegate<const UEvent&>;

    void Excute(const UEvent& evt) const { OnEvent(evt); }

    Multicast<const UEvent&> OnEvent;
};

}  // namespace velmoria
