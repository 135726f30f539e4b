#include "base/PerRun.h"

#include <vector>

namespace velmoria {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void detail::AtRunEnd(void (*reset)()) {
    Resets().push_back(reset);
}

void EndRun() {
    // A destructor may bring other state back to life; that is added to the list and goes too.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

}  // namespace velmoria
