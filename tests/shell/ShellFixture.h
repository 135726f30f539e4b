// The real boot, flow and overlays over three linked levels, with blank views that do only what a
// test tells them in the place of the home screen, the level and the stamina popup.
#pragma once

#include <gmock/gmock.h>

#include "engine/async/Task.h"
#include "shell/flow/PortPopupArgs.h"
#include "support/game/GameHarness.h"

namespace velmoria {

class BlankView : public BaseUI {
public:
    void PrepareToOpen(const Args& list) override;

    /// Ends the transition that the view was opened in, as a screen does once it is built.
    Task<bool> Complete() const;
    float Alpha() const;
    const PortPopupArgs& Popup() const { return *ArgAt<PortPopupArgs>(args, 0); }

    Args args;
    int taps = 0;

private:
    int generation_ = 0;
};

class ShellFixture : public testing::Test, public GameHarness {
public:
    static constexpr const char* LevelsAddress = "@Pelora/WeChat/configs/levelQPCfg.json";
    static constexpr const char* ConstantsAddress = "@Pelora/Raw/configs/constantQPCfg.json";

    ShellFixture();

    void Launch();
    /// Waits for the view, completes its transition and waits for the reveal.
    BlankView& Reveal(UIID id);
    /// Starts a player who has passed three levels.
    BlankView& BootHome();
};

}  // namespace velmoria
