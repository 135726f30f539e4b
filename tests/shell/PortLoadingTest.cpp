/*
 * Checks the change from one screen to another: the fade, the cover, blocked input and the way out
 * when a screen never finishes. PortUIFlow starts a transition, the new view calls Complete when
 * it is ready, and the task it gets back tells whether the reveal ran to its end. Each transition
 * has a generation number, with which late calls from an earlier one can be told apart.
 */
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ShellFixture.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/overlay/PortLoading.h"

namespace velmoria {
namespace {

constexpr Vec2 Middle{375, 667};

struct PortLoadingTest : ShellFixture {
    static Node& Cover() { return *UIMgr::Instance()->GetUILoading(); }
};

TEST_F(PortLoadingTest, ALevelFadesInOverTheShieldedHomeScreen) {
    // The Ref becomes empty once the view is destroyed, which is how the test later sees that the
    // home screen is gone.
    const Ref<BlankView> home = BootHome();
    // The fade has to advance although game time stands still.
    Time::SetScale(0);
    PortUIFlow::EnterGame(7);
    BlankView& level = WaitForView<BlankView>(UIID::PanelGame);
    // Going from home to a level shows no cover, so even a progress message of the current
    // generation appears nowhere, and a tap reaches neither view.
    PortLoading::SetProgress(PortUIFlow::Generation(), 0.5f, "unseen");
    Tap(Middle);
    EXPECT_EQ(home->taps + level.taps, 0);
    EXPECT_EQ(level.Alpha(), 0);
    EXPECT_THAT(Labels(), testing::IsEmpty());

    const Task<bool> revealed = level.Complete();
    Step(7);
    // A second Complete in the middle of the fade joins it: after 7 and 6 steps both tasks are
    // true, and the fade has not started over. The home screen stays open beneath until then.
    const Task<bool> again = level.Complete();
    EXPECT_NEAR(level.Alpha(), 0.5f, 0.15f);
    EXPECT_TRUE(IsOpen(UIID::PanelHome));
    Step(6);
    EXPECT_TRUE(revealed.Result() && again.Result());
    EXPECT_FALSE(home);
    EXPECT_EQ(level.Alpha(), 1);
    Tap(Middle);
    EXPECT_EQ(level.taps, 1);
}

TEST_F(PortLoadingTest, TheCoverFadesAwayFromTheHomeScreen) {
    Launch();
    Reveal(UIID::PanelGame);
    PortUIFlow::EnterHome();
    BlankView& home = WaitForView<BlankView>(UIID::PanelHome);
    // A message from the previous generation must not overwrite the current label.
    PortLoading::SetProgress(PortUIFlow::Generation() - 1, 0.5f, "stale");
    EXPECT_TRUE(HasLabel("正在返回沙滩..."));
    EXPECT_FALSE(IsOpen(UIID::PanelGame));

    home.Complete();
    // Here the view is opaque at once and the cover above it fades instead. It keeps taking taps
    // halfway through, so the home screen gets none.
    EXPECT_EQ(home.Alpha(), 1);
    Step(5);
    Tap(Middle);
    EXPECT_EQ(home.taps, 0);
    EXPECT_TRUE(HasLabel("准备好了"));
    EXPECT_NEAR(Cover().Get<CanvasGroup>()->alpha, 0.5f, 0.25f);

    WaitForScreen();
    // Longer than the 30 seconds after which an unfinished screen is reported, so a timer left
    // running would bring the cover back.
    StepSeconds(31);
    EXPECT_FALSE(Cover().ActiveSelf()) << "the watchdog has ended too";
}

TEST_F(PortLoadingTest, ANewTransitionEndsARevealAndRestoresItsView) {
    BootHome();
    PortUIFlow::EnterGame(0);
    BlankView& level = WaitForView<BlankView>(UIID::PanelGame);
    const Task<bool> revealed = level.Complete();
    Step(5);
    PortUIFlow::EnterHome();
    // The interrupted reveal ends as false, and the view's half-faded alpha goes back to 1.
    // Completing the old view again has no effect on the new transition. No frame passes between
    // EnterHome and these checks.
    EXPECT_FALSE(revealed.Result());
    EXPECT_EQ(level.Alpha(), 1);
    EXPECT_FALSE(level.Complete().Result());

    StepSeconds(1);
    // The new home view has not called Complete, so the cover stays fully opaque.
    EXPECT_TRUE(PortLoading::IsTransitioning());
    EXPECT_EQ(Cover().Get<CanvasGroup>()->alpha, 1);
}

TEST_F(PortLoadingTest, AScreenThatNeverCompletesOffersTheWayHome) {
    // Set before booting, and it lifts the button: 60 for the inset plus 85 gives a centre at 145.
    bottomInset = 60;
    BootHome();
    PortUIFlow::EnterGame(0);
    // Just short of 30 seconds nothing is shown yet; the message must come within the next 0.2.
    StepSeconds(29.9);
    EXPECT_FALSE(Cover().ActiveSelf());
    WaitForLabel("加载失败，请返回主页重试", 0.2);
    const Node* button = FindNode("LoadingReturnButton");
    EXPECT_NEAR(button->rect.World().Center().y, 60 + 85, 0.01f);

    TapLabel("返回主页");
    EXPECT_FALSE(HasLabel("返回主页"));
    // The tap began a new transition, so the failure is reported for the new generation. The
    // button is used again, not created twice, and has to work a second time.
    PortLoading::ShowFailure(PortUIFlow::Generation());
    EXPECT_EQ(FindNode("LoadingReturnButton"), button);
    TapLabel("返回主页");
    Reveal(UIID::PanelHome);
}

TEST_F(PortLoadingTest, ACoverWithoutTheBeachViewShowsTheStatusOnItsPlainNodes) {
    BootHome();
    // Replaces the cover with a bare node tree, so the status can only reach the Text by the
    // node's name.
    UIMgr::Instance()->uiLoading = Make(R"({"anchor": "stretch", "children": [
        {"name": "status", "components": {"Text": {}}}]})",
                                        UIMgr::Instance()->uiRoot.Get());
    PortUIFlow::EnterHome();
    EXPECT_EQ(TextOf("status"), "正在返回沙滩...");
}

TEST_F(PortLoadingTest, TheMascotFitsTheScreen) {
    for (const auto& [size, width] :
         {std::pair{IVec2(1080, 2400), 675}, {IVec2(1200, 1600), 690}}) {
        // The size is set before Launch, so each round starts up anew on its own screen.
        screenSize = size;
        Launch();
        Step();
        EXPECT_NEAR(FindNode("mascot")->rect.Width(), width, 0.01f);
    }
}

}  // namespace
}  // namespace velmoria
