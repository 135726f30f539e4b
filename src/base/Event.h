// A list of handlers, called in the order they subscribed. A handler may subscribe, unsubscribe or
// destroy the event itself: one added during a delivery waits for the next, one removed is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace velmoria {

enum class Subscription : std::uint64_t { None };

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler) { return Add({}, std::move(handler)); }
    /// The subscription ends by itself when `owner` goes.
    Subscription Subscribe(const Object& owner, Handler handler) {
        return Add(owner, std::move(handler));
    }

    void Unsubscribe(Subscription id) {
        Remove([id](const Entry& entry) { return entry.id == id; });
    }
    void Unsubscribe(const Object& owner) {
        Remove([&owner](const Entry& entry) { return entry.tie.To(owner); });
    }
    void Clear() {
        Remove([](const Entry&) { return true; });
    }

    bool Empty() const { return !entries_ || entries_->empty(); }

    void Raise(Args... arguments) const {
        // Changes replace the list, so this one stays whole whatever the handlers do.
        const std::shared_ptr<const Entries> entries = entries_;
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (!entry->removed && !entry->tie.Broken()) entry->handler(arguments...);
        }
    }

private:
    struct Entry {
        Subscription id;
        Tie tie;
        Handler handler;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Subscription Add(Tie tie, Handler handler) {
        if (!handler) return Subscription::None;
        const Subscription id{++lastId_};
        Entries entries = Without([](const Entry&) { return false; });
        entries.push_back(std::make_shared<Entry>(Entry{id, std::move(tie), std::move(handler)}));
        entries_ = std::make_shared<const Entries>(std::move(entries));
        return id;
    }

    template <class Predicate>
    void Remove(Predicate matches) {
        Entries entries = Without(matches);
        entries_ = entries.empty() ? nullptr : std::make_shared<const Entries>(std::move(entries));
    }

    /// Marks the matching entries and those whose owner has gone, and returns the others.
    template <class Predicate>
    Entries Without(Predicate matches) {
        Entries kept;
        if (!entries_) return kept;
        for (const auto& entry : *entries_) {
            entry->removed = entry->tie.Broken() || matches(*entry);
            if (!entry->removed) kept.push_back(entry);
        }
        return kept;
    }

    std::shared_ptr<const Entries> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace velmoria
