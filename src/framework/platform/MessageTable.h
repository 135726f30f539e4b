// Routes a text message of the host application to the method of the same name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmoria {

template <class Receiver>
struct MessageEntry {
    std::string_view name;
    void (Receiver::*method)(const std::string&);
};

/// Returns whether the table knows the message.
template <class Receiver>
bool Dispatch(Receiver& receiver, std::string_view name, std::string_view text,
              std::initializer_list<MessageEntry<Receiver>> table) {
    for (const MessageEntry<Receiver>& entry : table) {
        if (entry.name != name) continue;
        (receiver.*entry.method)(std::string(text));
        return true;
    }
    return false;
}

}  // namespace velmoria
