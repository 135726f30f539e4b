// A running engine with one canvas over a small screen. Its units are pixels, and its node's origin
// is the screen's bottom left corner.
#pragma once

#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "support/EngineHarness.h"

namespace velmoria {

class CanvasFixture : public testing::Test, public EngineHarness {
protected:
    void SetUp() override {
        StartEngine();
        Screen::SetSize(200, 200);
        canvas = Make(R"({"name": "canvas", "pivot": 0,
                          "components": {"Canvas": {}, "PointerRaycaster": {}}})");
    }

    /// A node of 100 by 100 in the middle of its parent, with the components given as JSON members.
    Node& Box(const std::string& components, Node* parent = nullptr) {
        return Make(R"({"name": "box", "size": 100, "components": {)" + components + "}}",
                    parent ? parent : canvas.Get());
    }

    static constexpr Vec2 Middle{100, 100};
    Ref<Node> canvas;
};

}  // namespace velmoria
