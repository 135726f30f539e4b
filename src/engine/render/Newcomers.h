// What was loaded since a camera last drew. It is sent to the GPU then, seen or not, so that
// nothing has to be made there in the middle of play.
#pragma once

#include <utility>
#include <vector>

#include "base/PerRun.h"
#include "base/Ref.h"

namespace velmoria {

template <class T>
class Newcomers {
public:
    static void Add(const T& newcomer) {
        std::vector<Ref<const T>>& all = PerRun<Newcomers>().all_;
        std::erase(all, nullptr);
        all.emplace_back(newcomer);
    }

    static void Take(const auto& receive) {
        for (const Ref<const T>& newcomer : std::exchange(PerRun<Newcomers>().all_, {})) {
            if (newcomer) receive(*newcomer);
        }
    }

private:
    std::vector<Ref<const T>> all_;
};

}  // namespace velmoria
