// The publish/subscribe bus of the framework's events. Delivery is synchronous.
#pragma once

#include <map>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/core/UEvent.h"

namespace velmoria {

class EventMgr : public Singleton<EventMgr> {
public:
    void AddEventListener(EventName eventName, UEventListener::EventListenerDelegate callback);
    void RemoveEventListener(EventName eventName,
                             const UEventListener::EventListenerDelegate& callback);

    /// Publishes with the bus itself as the sender.
    void DispatchEvent(EventName eventName, Args eventParams = {});
    void DispatchEvent(UEvent& evt, Args senders);

    /// True from the first subscription on, also once every callback has been removed.
    bool HasListener(EventName eventName) const;

    /// Deliberately leaves every subscription in place: each subscriber removes its own.
    void RemoveAll() {}

private:
    std::map<std::string_view, UEventListener> eventListenerDict;
};

}  // namespace velmoria
