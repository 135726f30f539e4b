// The whole game on the engine harness: a save of its own, a stepped clock, taps that go through
// the real hit testing. What waits or searches in vain throws an error that says what was on the
// screen and in the log. Set `host.isAndroid` before the launch for the Android path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIMgr.h"
#include "support/EngineHarness.h"

namespace velmoria {

class GameHarness : public EngineHarness {
public:
    // The save. Seeding ends a run that is going on.
    /// Changes the stored save, which is a new player's at first.
    void SeedSave(const std::function<void(UserRunData&)>& change);
    /// The player is at that level, counted from 1. From level 4 on, the game starts at home.
    void SeedLevel(int level);
    void SeedSaveText(const std::string& text);
    /// What the store holds now, as the next run would find it; null when there is no save.
    Json StoredSave();

    /// Starts the game, after quitting one that runs, and shows the boot scene's first frame.
    void Launch();
    /// Launches, and waits until the first screen has been revealed.
    void Boot();
    void Quit() { StopEngine(); }

    /// `what` names the condition for the error.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                   double seconds = 10);
    /// Until a screen has been entered and no transition runs.
    void WaitForScreen();
    BaseUI& WaitForView(UIID id, double seconds = 10);
    template <class T>
    T& WaitForView(UIID id, double seconds = 10) {
        return dynamic_cast<T&>(WaitForView(id, seconds));
    }
    /// Until the view has left the screen, its animation included.
    void WaitForClose(UIID id);
    void WaitForLabel(std::string_view text, double seconds = 10);

    /// Null unless the view is open.
    template <class T = BaseUI>
    T* View(UIID id) const {
        return UIMgr::Instance() ? dynamic_cast<T*>(UIMgr::Instance()->GetViewById(id)) : nullptr;
    }
    bool IsOpen(UIID id) const { return View(id) != nullptr; }

    // The searches see only what is shown: active, not transparent, its centre on the screen. Of
    // several matches they prefer one that a tap would reach.
    /// By a name, or a name and a path below it: "BeachStartButton", "CoinPill/Coins".
    Node* FindNode(std::string_view path) const;
    /// The node of the label with exactly that text.
    Node* FindLabel(std::string_view text) const;
    bool HasLabel(std::string_view text) const { return FindLabel(text) != nullptr; }
    /// The text of the label on or below the node that `FindNode` gives.
    std::string TextOf(std::string_view path) const;
    /// The texts of all labels that are shown and not empty, in the order of the hierarchy.
    std::vector<std::string> Labels() const;
    /// Whether a tap on the node's centre would go to it, or to a control that it is part of.
    static bool IsReachable(const Node& node);

    /// These wait a moment for their target to come within reach, as a player would. To try a tap
    /// that should be blocked, use `Tap`.
    void TapNode(std::string_view path);
    void TapLabel(std::string_view text);

    /// In pixels. They take effect at the next launch.
    IVec2 screenSize{750, 1334};
    int topInset = 0;
    int bottomInset = 0;

private:
    [[noreturn]] void GiveUp(std::string_view what) const;
    void TapWhenReachable(std::string_view what, const std::function<Node*()>& find);
};

}  // namespace velmoria
