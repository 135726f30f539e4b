// The game's store, "store.db" in the host's data folder. Pausing and quitting flush it.
#pragma once

#include "engine/io/KeyValueStore.h"

namespace velmoria {

KeyValueStore& Store();

}  // namespace velmoria
