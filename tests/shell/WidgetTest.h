// The engine with the components of framework and shell and one canvas, but without the game.
#pragma once

#include <gmock/gmock.h>

#include "engine/host/Screen.h"
#include "framework/FrameworkRegistry.h"
#include "shell/ShellRegistry.h"
#include "support/EngineHarness.h"

namespace velmoria {

class WidgetTest : public testing::Test, public EngineHarness {
protected:
    /// A canvas unit is a pixel.
    WidgetTest() {
        StartEngine();
        RegisterFramework();
        RegisterShell();
        Screen::SetSize(600, 800);
        canvas = Make(R"({"components": {"Canvas": {}, "PointerRaycaster": {}}})");
    }

    Node& OnCanvas(std::string_view json) { return Make(json, canvas.Get()); }

    Ref<Node> canvas;
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

}  // namespace velmoria
