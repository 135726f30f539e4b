// The game on its home screen, on the Android path and signed in, with popups to be opened over it.
#pragma once

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "shell/flow/PortUIFlow.h"
#include "support/game/GameHarness.h"

namespace velmoria {

struct PopupFixture : testing::Test, GameHarness {
    using Answers = std::vector<bool>;
    using Reply = ScriptedBridge::Reply;

    PopupFixture() {
        host.isAndroid = true;
        host.bridge.account = "player";
    }

    // The game goes before `answers`, into which its popups write.
    void TearDown() override { Quit(); }

    void Start(int level = 5) {
        SeedLevel(level);
        Boot();
    }

    /// Waits for the end of the open animation. The popup's answers replace the earlier ones.
    BaseUI& Open(UIID id, PortPopupArgs args = {}) {
        answers.clear();
        args.result = [this](bool answer) { answers.push_back(answer); };
        PortUIFlow::ShowPopup(id, std::move(args));
        BaseUI& view = WaitForView(id);
        StepSeconds(0.4);
        return view;
    }

    void Close(UIID id) {
        UIMgr::Instance()->CloseViewById(id);
        WaitForClose(id);
    }

    std::size_t CountCalls(const std::string& method) const {
        return host.bridge.Calls(method).size();
    }

    bool BannerShows() const { return CountCalls("ShowBanner") > CountCalls("HideBanner"); }

    Answers answers;
};

}  // namespace velmoria
