// A list of delegates that are called in the order they were added and removed by value.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "framework/core/Delegate.h"

namespace velmoria {

template <class... Params>
class Multicast {
public:
    void operator+=(Delegate<Params...> handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }

    /// Removes the occurrence that was added last.
    void operator-=(const Delegate<Params...>& handler) {
        const auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
    }

    /// Calls the handlers that were in the list when the call began.
    void operator()(Params... params) const {
        for (const auto& handler : std::vector(handlers_)) handler(params...);
    }

private:
    std::vector<Delegate<Params...>> handlers_;
};

}  // namespace velmoria
