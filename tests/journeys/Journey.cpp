/*
 * Drives the whole game by taps, from the first start through wins, failures and the way home.
 * Most steps end by waiting for the screen or popup they lead to, so that the next tap finds its
 * target. `AwaitLevel` is where the ways into a level meet, since it clears the lessons and hints
 * that would otherwise take the taps meant for play.
 */
#include "journeys/Journey.h"

namespace velmoria {
namespace {

constexpr int MergeLesson = 2;
// Even careful play loses a game in a few hundred.
constexpr int MostTries = 2;

}  // namespace

// The platform has to be set before the launch, and only Android asks for a sign-in before level
// 1.
void Journey::Begin(Path path) {
    host.isAndroid = path == Path::Android;
    Launch();
    if (host.isAndroid) SignIn();
    AwaitLevel(1);
}

void Journey::SignIn() {
    TapLabel("登录并开始");
}

// A wrong badge ends only this function, because ASSERT_EQ merely returns from it; the caller goes
// on with a failed test.
void Journey::AwaitLevel(int number) {
    player.WaitForLevel();
    ASSERT_EQ(TextOf("LevelBadge"), fmt::format("第 {} 关", number));
    if (number == MergeLesson) Choose(UIID::PanelThreeInOneGuide, "知道了");
    StepSeconds(0.5);
    // Levels 1 and 2 have a guide, which closes after one tap on the front of each of the three
    // columns.
    if (number <= MergeLesson) {
        WaitForView(UIID::PanelGuide);
        for (int column = 0; column < 3; ++column) player.TapFront(column);
        WaitForClose(UIID::PanelGuide);
    }
    if (IsOpen(UIID::PanelNewElementHint)) {
        StepSeconds(1.5);
        Tap(View(UIID::PanelNewElementHint)->GetNode());
        WaitForClose(UIID::PanelNewElementHint);
    }
}

void Journey::Win() {
    const int number = User().GetLevel();
    // A first loss is followed by a restart of the same level, and a second one fails the journey.
    for (int tries = 1;; ++tries) {
        player.PlayUntil(fmt::format("the end of level {}", number),
                         [this] { return Session().State != SandGameState::InGame; });
        if (Session().State == SandGameState::Victory) break;
        if (tries == MostTries) Fail("Level {} got stuck {} times", number, tries);
        DeclineReviveAndRestart();
    }
    WaitForView(UIID::PanelVictory);
    StepSeconds(0.5);
}

// From level 1, `AdvanceTo(3)` wins levels 1 and 2. If the player is already at `number` or
// beyond, nothing is played.
void Journey::AdvanceTo(int number) {
    for (int next = User().GetLevel() + 1; next <= number; ++next) {
        Win();
        Choose(UIID::PanelVictory, "下一关");
        AwaitLevel(next);
    }
}

void Journey::DeclineReviveAndRestart() {
    WaitForView(UIID::PanelRevive);
    TapNode("closeBtn");
    Choose(UIID::PanelFailure, "重新挑战");
    AwaitLevel(User().GetLevel());
}

void Journey::GiveUpLevel() {
    TapNode("BeachPauseButton");
    Choose(UIID::PanelSettings, "退出关卡");
    Choose(UIID::PanelExitLevel, "认输");
    WaitForView(UIID::PanelFailure);
}

void Journey::GoHome() {
    TapNode("backBtn");
    WaitForView(UIID::PanelHome);
    WaitForScreen();
}

void Journey::StartFromHome() {
    TapNode("BeachStartButton");
    AwaitLevel(User().GetLevel());
}

void Journey::Choose(UIID popup, std::string_view caption) {
    WaitForView(popup);
    TapLabel(caption);
    WaitForClose(popup);
}

// Reads the stored save rather than the running game's data. A placement without an entry counts
// as 0.
int Journey::VideosWatched(int placement) {
    return StoredSave()["sand"]["adRecord"][std::to_string(placement)].AsInt(0);
}

}  // namespace velmoria
