/*
 * Hands out the one store that PerRun keeps, with its path taken from the host.
 */
#include "engine/io/Store.h"

#include "base/PerRun.h"
#include "engine/host/Host.h"

namespace velmoria {
namespace {

struct GameStore {
    KeyValueStore store{Host::Current().DataFolder() / "store.db"};
};

}  // namespace

KeyValueStore& Store() {
    return PerRun<GameStore>().store;
}

}  // namespace velmoria
