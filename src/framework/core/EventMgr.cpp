/*
 * Files one listener list per event under the event's name. A dispatch finds the list, writes the
 * senders into the event and runs the list.
 */
#include "framework/core/EventMgr.h"

namespace velmoria {

void EventMgr::AddEventListener(EventName eventName,
                                UEventListener::EventListenerDelegate callback) {
    // The first subscription creates the entry, which is what HasListener reports. The key is only
    // a view, so the name's text must outlive the map.
    eventListenerDict[NameOf(eventName)].OnEvent += std::move(callback);
}

void EventMgr::RemoveEventListener(EventName eventName,
                                   const UEventListener::EventListenerDelegate& callback) {
    // Looked up with find, since operator[] would add an entry and make HasListener true.
    const auto entry = eventListenerDict.find(NameOf(eventName));
    if (entry != eventListenerDict.end()) entry->second.OnEvent -= callback;
}

void EventMgr::DispatchEvent(EventName eventName, Args eventParams) {
    UEvent evt(eventName, std::move(eventParams));
    DispatchEvent(evt, {this});
}

void EventMgr::DispatchEvent(UEvent& evt, Args senders) {
    const auto entry = eventListenerDict.find(NameOf(evt.eventType));
    if (entry == eventListenerDict.end()) return;
    evt.target = std::move(senders);
    entry->second.Excute(evt);
}

bool EventMgr::HasListener(EventName eventName) const {
    return eventListenerDict.contains(NameOf(eventName));
}

}  // namespace velmoria
