/*
 * Keeps the quit request as per-run state: Quit sets the flag, and nothing here clears it.
 */
#include "engine/host/Application.h"

#include "base/PerRun.h"

namespace velmoria::Application {
namespace {

struct QuitRequest {
    bool made = false;
};

}  // namespace

void Quit() {
    PerRun<QuitRequest>().made = true;
}

bool IsQuitting() {
    return PerRun<QuitRequest>().made;
}

}  // namespace velmoria::Application
