#include "engine/host/Host.h"

#include "base/Log.h"
#include "base/PerRun.h"

namespace velmoria {
namespace {

// A plain static: the destructors of per-run state may still need the host.
Host* current = nullptr;

struct Generator {
    Random random{Host::Current().NewSeed()};
};

}  // namespace

Host& Host::Current() {
    if (!current) Fail("The engine is not running");
    return *current;
}

void Host::SetCurrent(Host& host) {
    current = &host;
    detail::AtRunEnd([] { current = nullptr; });
}

Random& SharedRandom() {
    return PerRun<Generator>().random;
}

}  // namespace velmoria
