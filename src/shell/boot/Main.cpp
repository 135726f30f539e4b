/*
 * Records the scene's component as the run's instance, then launches the flow without awaiting it.
 */
#include "shell/boot/Main.h"

#include "base/PerRun.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {

Main* Main::Instance() {
    return PerRun<Ref<Main>>().Get();
}

void Main::Start() {
    PerRun<Ref<Main>>() = this;
    PortUIFlow::StartFromMain();
}

}  // namespace velmoria
