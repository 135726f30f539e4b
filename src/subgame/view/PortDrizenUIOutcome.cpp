// The popups that interrupt or end a level, and where their answers lead.
#include "framework/ui/UIMgr.h"
#include "screens/popups/AdPlacement.h"
#include "shell/flow/PortUIFlow.h"
#include "subgame/view/PortDrizenUI.h"

namespace velmoria {

void PortDrizenUI::Ask(UIID popup, PortPopupArgs args, std::function<void(bool)> answer) {
    args.result = TiedTo(*this, [this, answer = std::move(answer)](bool yes) {
        // BeforeClose sets closing, so an answer that arrives afterwards is dropped.
        if (!closing) answer(yes);
    });
    PortUIFlow::ShowPopup(popup, std::move(args));
}

void PortDrizenUI::Victory() {
    // Leaving InGame stops Update, so the victory is declared once.
    state = State::Victory;
    // StartUp reads this record to choose the level, so it is written before the popup can lead to
    // Replay.
    User().AddSandRecord(VictoryRecord);
    Ask(UIID::PanelSubGameVictory, {}, [this](bool next) { next ? Replay() : Exit(); });
}

void PortDrizenUI::Revive() {
    // The move that fills the board may also reach the target. That level is won.
    if (state != State::InGame || HasReachedTarget()) return;
    state = State::Revive;
    const float progress = Progress(static_cast<float>(Simulation->Score));
    Ask(UIID::PanelSubGameRevive, {.progress = progress, .adId = AdPlacement::SubGameRevive},
        [this](bool revived) {
            if (!revived) return Failure();
            // The board is cleared before play resumes, so the next Tick does not start from the
            // full one.
            Simulation->ClearForRevive();
            state = State::InGame;
            RenderBoard();
        });
}

void PortDrizenUI::Failure() {
    state = State::Fail;
    Ask(UIID::PanelSubGameFailure, {.progress = Progress(static_cast<float>(Simulation->Score))},
        [this](bool again) { again ? Replay() : Exit(); });
}

// The state stays InGame and only paused is set, so closing the popup without leaving resumes the
// level where it stood.
void PortDrizenUI::Settings() {
    if (!IsRunning()) return;
    paused = true;
    Ask(UIID::PanelSettings, {}, [this](bool leave) {
        paused = false;
        // Failure changes the state, so play stays stopped although paused has just been cleared.
        if (leave) Failure();
    });
}

void PortDrizenUI::Replay() {
    // The new view runs StartUp from the beginning and reads the victory record again, so a win
    // leads on to the next level and a loss repeats the same one.
    UIMgr::Instance()->CloseViewById(UIID::PanelSubGame);
    UIMgr::Instance()->OpenView(UIID::PanelSubGame);
}

void PortDrizenUI::Exit() {
    UIMgr::Instance()->CloseViewById(UIID::PanelSubGame);
    PortUIFlow::EnterHome();
}

}  // namespace velmoria
