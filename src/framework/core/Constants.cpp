/*
 * Keeps the shared values in a per-run object and reads the salt from the current settings.
 */
#include "framework/core/Constants.h"

#include "base/PerRun.h"
#include "framework/core/Settings.h"

namespace velmoria {

Constants& Constants::Current() {
    return PerRun<Constants>();
}

const std::string& Constants::salt() {
    return Settings::Current().cipherKey;
}

}  // namespace velmoria
